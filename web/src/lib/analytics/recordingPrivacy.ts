// What session recordings may keep. Every input is recorded as one asterisk per character, text
// loses e-mail addresses and phone numbers, and captured requests keep only a redacted address:
// no headers and no bodies, which would carry passwords and access or refresh tokens.
import { redact } from "../errors/redact";

const REDACTED = "[redacted]";

const EMAIL = /[a-z0-9._%+-]+@[a-z0-9](?:[a-z0-9-]*[a-z0-9])?(?:\.[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)+/gi;
const PHONE_RUN = /\+?\(?\d[\d\s().-]*\d/g;
const MIN_PHONE_DIGITS = 9;

const SECRET_PARAMS = new Set([
  "access_token",
  "refresh_token",
  "provider_token",
  "provider_refresh_token",
  "id_token",
  "token",
  "token_hash",
  "code",
  "otp",
  "key",
  "apikey",
  "api_key",
  "secret",
  "client_secret",
  "password",
  "signature",
  "sig",
  "jwt",
  "session",
  "auth",
]);

export function redactEmails(text: string): string {
  return text.replace(EMAIL, REDACTED);
}

export function maskRecordedText(text: string): string {
  return redactEmails(text).replace(PHONE_RUN, (run) => ((run.match(/\d/g)?.length ?? 0) >= MIN_PHONE_DIGITS ? REDACTED : run));
}

export function maskRecordedInput(text: string): string {
  return "*".repeat(text.length);
}

function redactParams(params: URLSearchParams): string {
  const out = new URLSearchParams();
  for (const [name, value] of params) {
    out.append(name, SECRET_PARAMS.has(name.toLowerCase()) ? REDACTED : redactEmails(value));
  }
  return out.toString();
}

// A request address with its secret query and fragment parameters replaced, e-mail addresses
// and path tokens redacted; absolute addresses stay absolute, relative ones relative.
export function redactRequestUrl(address: string): string {
  const absolute = /^[a-z][a-z0-9+.-]*:/i.test(address);
  let url: URL;
  try {
    url = new URL(address, "http://relative.invalid");
  } catch {
    return redact(redactEmails(address));
  }
  const query = redactParams(url.searchParams);
  const fragment = url.hash.length > 1 ? redactParams(new URLSearchParams(url.hash.slice(1))) : "";
  const path = redact(redactEmails(decodeURIComponentSafe(url.pathname)));
  const tail = `${path}${query ? `?${query}` : ""}${fragment ? `#${fragment}` : ""}`;
  return absolute ? `${url.protocol}//${url.host}${tail}` : tail;
}

function decodeURIComponentSafe(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

export interface RecordedRequest {
  name: string;
  requestHeaders?: unknown;
  responseHeaders?: unknown;
  requestBody?: string | null;
  responseBody?: string | null;
}

export function maskRecordedRequest<T extends RecordedRequest>(request: T): T {
  return {
    ...request,
    name: redactRequestUrl(request.name),
    requestHeaders: undefined,
    responseHeaders: undefined,
    requestBody: undefined,
    responseBody: undefined,
  };
}

// The recorder options every session recording starts with.
export const RECORDING_PRIVACY = {
  maskAllInputs: true,
  maskInputFn: maskRecordedInput,
  maskTextFn: maskRecordedText,
  maskCapturedNetworkRequestFn: maskRecordedRequest,
  recordHeaders: false,
  recordBody: false,
  recordCrossOriginIframes: true,
} as const;
