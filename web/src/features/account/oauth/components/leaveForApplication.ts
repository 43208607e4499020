// The consent page's way out to the application: the browser replaces this page with the
// application's address, so Back does not return to a decided request.
import { isAllowedConsentRedirect } from "../model/consentRedirect";

// False when the address is one the page refuses to open.
export function leaveForApplication(address: string): boolean {
  if (!isAllowedConsentRedirect(address)) {
    console.warn("[oauth-consent] refused to send the browser to the application's address");
    return false;
  }
  window.location.replace(address);
  return true;
}
