// Copies the configuration into the bundle, with the game's tables in their binary form.

#include "baker/Job.h"
#include "platform/runtime/Amf.h"
#include "platform/runtime/Json.h"

namespace {

void bake(const baker::Job& job)
{
    auto read = [&](const char* name) { return fc::Json::parse(baker::readFile(job.sources / "config" / name)); };
    for (const char* name : {"config.json", "versions_light.json"})
        baker::writeFile(job.bundle / "config" / name, fc::Json::stringify(read(name)));
    baker::writeFile(job.bundle / "config/data.amf", fc::Amf::encode(read("data.json")));
}

} // namespace

int main(int argc, char** argv)
{
    return baker::run(argc, argv, bake);
}
