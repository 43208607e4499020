// Failed and rejected network requests; every response and rejection passes through unchanged.
import { describeForLog, describeUrlForLog } from "./describe";
import { guarded, logLine } from "./state";

export function captureFetch(): void {
  const original = window.fetch;
  if (typeof original !== "function") return;
  window.fetch = function releaseLoggedFetch(input: RequestInfo | URL, init?: RequestInit): Promise<Response> {
    const request = describeRequest(input, init);
    return original.call(window, input, init).then(
      (response) => {
        if (response.status >= 400) guarded(() => logLine("warn", `fetch ${request} -> ${response.status}`));
        return response;
      },
      (error: unknown) => {
        guarded(() => logLine("error", `fetch ${request} rejected: ${describeForLog(error)}`));
        throw error;
      },
    );
  };
}

function describeRequest(input: RequestInfo | URL, init: RequestInit | undefined): string {
  try {
    const asRequest = typeof Request !== "undefined" && input instanceof Request ? input : null;
    const method = (init?.method ?? asRequest?.method ?? "GET").toUpperCase();
    const url = asRequest ? asRequest.url : input instanceof URL ? input.href : String(input);
    return `${method} ${describeUrlForLog(url)}`;
  } catch {
    return "(unreadable request)";
  }
}
