// The boot steps of error reporting and analytics, in their order: reporting first so that a
// failure while analytics starts is reported; analytics follows the signed-in user from then on.
import { bootAnalytics } from "./analytics";
import { followAccountForAnalytics } from "./analyticsAccount";
import { startErrorReporting } from "./errorReporting";

export function startPageServices(): void {
  startErrorReporting();
  followAccountForAnalytics();
  bootAnalytics();
}
