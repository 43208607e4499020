// The error-reporting library, fetched at boot only when a reporting endpoint is configured, next
// to the page's main module rather than inside it.
import { lazyLibrary } from "../util/lazyLibrary";

export const errorReportingClient = lazyLibrary("errorReporting", () => import("@sentry/browser"));
