// The page's entry point: the form on the browser's clock (its time zone, with its rules for each date) and
// desktop, for as long as the page is open.
#include "c_library_clock.h"
#include "web_desktop.h"
#include "web_view.h"

int main()
{
    static const core::CLibraryClock clock;
    static WebDesktop desktop;
    static WebView view(clock, desktop);
}
