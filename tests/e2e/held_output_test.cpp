// held_output_test.cpp - output the printer holds, end to end: a job stored on the printer's hard disk under a
// job ID and password asks the user as it starts, naming the job ID, and a Cancel leaves no sheet.
#include "job_sheets.h"
#include "host/printers.h"
#include "host/ui.h"
#include "host/world.h"
#include "support/printer_fixture.h"
#include "support/shown_boxes.h"
#include "tools/sample/sample_job.h"

#include <string>
#include <vector>

namespace {

constexpr const char16_t* kUser = u"hanako";

class HeldOutput : public PrinterWorldTest {
protected:
    // The sample's devmode with the job stored on the hard disk under job ID "4321" and password "pw12", for
    // the user who prints.
    static std::vector<BYTE> HardDiskStoreDevmode()
    {
        std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, {});
        if (devmode.size() < sizeof(DRIVER_DEVMODE))
            return {};
        auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(devmode.data());
        DEVMODE_ENV_EXTRA& env = pdm->dmPrivate.env;
        env.POD_Check = 1;
        env.JobComb_Check = 1;
        env.lpJobCombType = 2;
        const WCHAR jobId[11] = u"4321";
        std::memcpy(&env.JobId, jobId, sizeof jobId);
        WCHAR scrambled[11] = {};
        const std::u16string password = u"pw12";
        for (std::size_t i = 0; i < password.size(); ++i)
            scrambled[i] = static_cast<WCHAR>(password[i] ^ 0xFFFF);
        std::memcpy(&env.ScrambledPassword, scrambled, sizeof scrambled);
        // Stored for the user who prints, as the sheet stores it.
        WCHAR name[66] = {};
        DWORD sum = 0;
        for (std::size_t i = 0; kUser[i] != u'\0'; ++i) {
            name[i] = kUser[i];
            sum += kUser[i];
        }
        std::memcpy(&env.LogonUserName, name, sizeof name);
        env.LogonUserNameSum = sum;
        env.LogonUserNameLength = static_cast<BYTE>(std::char_traits<char16_t>::length(kUser));
        return devmode;
    }
};

TEST_F(HeldOutput, AJobStoredOnTheHardDiskNamesItsJobIdAndCancelLeavesNoSheet)
{
    host::SetUserName(kUser);
    const std::vector<BYTE> devmode = HardDiskStoreDevmode();
    ASSERT_FALSE(devmode.empty());
    for (const char* answer : {"ok", "cancel"}) {
        SCOPED_TRACE(answer);
        host::SetUserScript(std::string("box \"Hard Disk Job Store\"\n  answer ") + answer + "\n");
        host::ClearShownRecord();
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 2);
        ASSERT_TRUE(job.printed) << job.failure << ": a cancelled job still runs to its end";
        EXPECT_TRUE(host::UserScriptFailures().empty());
        const std::vector<std::string> boxes = ShownBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("Job ID: 4321\\nPassword: pw12"), std::string::npos) << boxes[0];
        const JobLayout layout =
            ReadJobLayout(job.jobFile.empty() ? std::string() : host::ReadJobFile(job.jobFile));
        EXPECT_EQ(layout.sheets, std::string(answer) == "ok" ? 2 : 0);
    }
}

TEST_F(HeldOutput, AJobOfAnotherUserIsNotAskedAbout)
{
    host::SetUserName(u"taro");
    const std::vector<BYTE> devmode = HardDiskStoreDevmode();
    ASSERT_FALSE(devmode.empty());
    host::ClearUserScript();
    host::ClearShownRecord();
    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 1);
    ASSERT_TRUE(job.printed) << job.failure;
    EXPECT_TRUE(ShownBoxes().empty());
}

} // namespace
