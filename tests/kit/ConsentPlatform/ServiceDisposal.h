#pragma once

namespace Testing {

// Ends one test's kit service, which the program would keep for the whole process, so that the
// next test of the same program starts without it.
template <class Service>
void DisposeService() {
    if (Service* service = Service::instance()) {
        service->Dispose();
        delete service;
    }
}

}  // namespace Testing
