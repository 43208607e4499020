// The consent cookie `reelmark_consent_v1` is written outside the page; the page only reads it.
// Analytics needs a cookie that grants it: nothing is tracked before the user has agreed, and a
// cookie that says "essential" only wins over any other of the same name. Unknown values are
// ignored.

export const CONSENT_COOKIE = "reelmark_consent_v1";

export type ConsentValue = "essential" | "analytics" | "unknown";

export function classifyConsentValue(raw: string): ConsentValue {
  let value: string;
  try {
    value = decodeURIComponent(raw);
  } catch {
    value = raw;
  }
  value = value.trim();
  if (value === "essential") return "essential";
  if (value.split(".").every((part) => part === "analytics")) return "analytics";
  return "unknown";
}

// Values of every cookie named `reelmark_consent_v1` (host and parent domain may both set one).
export function consentCookieValues(cookieHeader: string): string[] {
  const values: string[] = [];
  for (const pair of cookieHeader.split(";")) {
    const at = pair.indexOf("=");
    if (at < 0) continue;
    if (pair.slice(0, at).trim() === CONSENT_COOKIE) values.push(pair.slice(at + 1));
  }
  return values;
}

export function isAnalyticsAllowedByCookies(cookieHeader: string): boolean {
  const values = consentCookieValues(cookieHeader).map(classifyConsentValue);
  return values.includes("analytics") && !values.includes("essential");
}

export function isAnalyticsAllowed(): boolean {
  if (typeof document === "undefined") return false;
  try {
    return isAnalyticsAllowedByCookies(document.cookie);
  } catch {
    return false;
  }
}
