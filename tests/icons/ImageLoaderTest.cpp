#include "icons/ImageDesk.h"
#include "testing/ScriptedHttp.h"
#include "testing/SlowHttp.h"
#include "testing/TemporaryFolder.h"

#include <fstream>
#include <thread>

#include <QBuffer>
#include <QTest>

#include <gmock/gmock.h>

namespace vantrell {
namespace {

using testing::ScriptedHttp;
using testing::SlowHttp;

std::string fileOf(const QSize& size, const char* format = "PNG") {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

/// The picture's size; (0, 0) for none and (-1, -1) if the wish never ends.
QSize sizeOf(const QFuture<QImage>& picture) {
    if (!QTest::qWaitFor([&] { return picture.isFinished(); }, 10'000)) {
        return {};
    }
    return picture.isResultReadyAt(0) ? picture.result().size() : QSize(0, 0);
}

constexpr QSize none(0, 0);

class ImageLoaderTest : public ::testing::Test {
  protected:
    ImageLoaderSettings settings() const {
        return {.folder = folder.path(), .plainOrigin = "http://127.0.0.1:8080"};
    }
    /// As a program that starts: nothing is in memory.
    QSize load(HttpClient& http, const std::string& address) const {
        ImageLoader loader(http, settings());
        return sizeOf(ImageDesk(loader).ask(address));
    }

    testing::TemporaryFolder folder;
};

TEST_F(ImageLoaderTest, FetchesFromSafePlacesAlone) {
    const struct {
        const char* name;
        std::string address;
        bool asked;
        Redirects redirects = Redirects::follow;
    } cases[] = {
        {"encrypted", "https://a.test/x/100.png", true},
        {"the one service that is let off", "http://127.0.0.1:8080/icon/1.png", true, Redirects::refuse},
        {"another port", "http://127.0.0.1:80800/icon/1.png", false},
        {"a name and password", "http://127.0.0.1:8080@a.test/x.png", false},
        {"not encrypted", "http://a.test/x.png", false},
        {"a file", "file:///etc/hostname", false},
        {"no host", "https:///x.png", false},
        {"no address", "", false},
        {"endless", "https://a.test/" + std::string(10'000, 'x'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttp http;
        http.respond = [](const HttpRequest&) { return HttpResponse{200, fileOf({100, 100})}; };
        EXPECT_EQ(load(http, c.address), c.asked ? QSize(100, 100) : none);
        ASSERT_EQ(http.requests.size(), c.asked ? 1U : 0U);
        if (c.asked) {
            EXPECT_EQ(http.requests[0].redirects, c.redirects);
            EXPECT_LE(http.requests[0].maxBodyBytes, std::size_t{5} << 20U);
        }
    }
}

TEST_F(ImageLoaderTest, ShowsPicturesOfSensibleSizeAndKeepsNothingElse) {
    const auto png = fileOf({100, 100});
    const struct {
        const char* name;
        HttpResult answer;
        QSize size;
    } cases[] = {
        {"PNG", HttpResponse{200, png}, {100, 100}},
        {"JPEG", HttpResponse{200, fileOf({60, 60}, "JPEG")}, {60, 60}},
        {"large", HttpResponse{200, fileOf({2048, 1024})}, {256, 128}},
        {"thin", HttpResponse{200, fileOf({2048, 1})}, {256, 1}},
        {"too large", HttpResponse{200, fileOf({2049, 1})}, none},
        {"a format that no service sends", HttpResponse{200, fileOf({100, 100}, "BMP")}, none},
        {"drawing", HttpResponse{200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"},
         none},
        {"cut short", HttpResponse{200, png.substr(0, 60)}, none},
        {"empty", HttpResponse{200, ""}, none},
        {"not found", HttpResponse{404, png}, none},
        {"no answer", HttpFailure{}, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = "https://a.test/" + std::to_string(&c - cases);
        ScriptedHttp http;
        http.answers = {c.answer, HttpFailure{}};
        EXPECT_EQ(load(http, address), c.size);
        EXPECT_EQ(load(http, address), c.size);
        EXPECT_EQ(http.requests.size(), c.size == none ? 2U : 1U) << "the second comes from the folder";
    }
}

TEST_F(ImageLoaderTest, FetchesAnewWhatIsBrokenInTheFolder) {
    ScriptedHttp http;
    http.respond = [](const HttpRequest&) { return HttpResponse{200, fileOf({100, 100})}; };
    EXPECT_EQ(load(http, "https://a.test/1"), QSize(100, 100));
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        std::ofstream(file.path()) << "broken";
    }
    EXPECT_EQ(load(http, "https://a.test/1"), QSize(100, 100));
    EXPECT_EQ(load(http, "https://a.test/1"), QSize(100, 100));
    EXPECT_EQ(http.requests.size(), 2U);
}

TEST_F(ImageLoaderTest, AsksOnceForAnAddressAndForFewAtATime) {
    SlowHttp http({200, fileOf({100, 100})});
    ImageLoader loader(http, settings());
    ImageDesk desk(loader);
    std::vector<QFuture<QImage>> pictures(20);
    for (std::size_t number = 0; number < pictures.size(); ++number) {
        pictures[number] = desk.ask("https://a.test/" + std::to_string(number % 10));
    }
    // Wanted by nobody any more, unlike the one before.
    pictures[8].cancel();
    pictures[9].cancel();
    pictures[19].cancel();
    for (const std::size_t underWay : {4U, 8U, 9U}) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return http.requests.size() == underWay; }, 10'000))
            << http.requests.size();
        http.clock.advance(std::chrono::seconds(1));
    }
    for (std::size_t number = 0; number < pictures.size(); ++number) {
        const bool cancelled = number == 8 || number == 9 || number == 19;
        EXPECT_EQ(sizeOf(pictures[number]), cancelled ? none : QSize(100, 100)) << number;
    }
    EXPECT_EQ(sizeOf(desk.ask("https://a.test/0")), QSize(100, 100));
    EXPECT_EQ(http.requests.size(), 9U) << "the last came from memory";
}

TEST_F(ImageLoaderTest, EndsEveryWishWhicheverSideGoesFirst) {
    SlowHttp http({200, fileOf({100, 100})});
    auto loader = std::make_unique<ImageLoader>(http, settings());
    auto desk = std::make_unique<ImageDesk>(*loader);
    const auto underWay = desk->ask("https://a.test/1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return http.requests.size() == 1; }, 10'000));
    const auto notTaken = desk->ask("https://a.test/2");
    loader.reset();
    EXPECT_EQ(sizeOf(underWay), none);
    EXPECT_EQ(sizeOf(notTaken), none);
    EXPECT_EQ(sizeOf(desk->ask("https://a.test/3")), none);

    loader = std::make_unique<ImageLoader>(http, settings());
    desk = std::make_unique<ImageDesk>(*loader);
    QFuture<QImage> fromElsewhere;
    std::thread([&] { fromElsewhere = desk->ask("https://a.test/4"); }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return http.requests.size() == 2; }, 10'000));
    desk.reset();
    http.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(sizeOf(fromElsewhere), QSize(100, 100));
}

}  // namespace
}  // namespace vantrell
