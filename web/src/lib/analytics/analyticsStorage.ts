// Removes what the analytics service keeps in the browser: storage keys and cookies that begin
// with "ph_" or "__ph_".
import { serviceSettings } from "../deployment/serviceSettings";

const PREFIXES = ["ph_", "__ph_"];
const EXPIRED = "Thu, 01 Jan 1970 00:00:00 GMT";

function isAnalyticsKey(key: string): boolean {
  return PREFIXES.some((prefix) => key.startsWith(prefix));
}

function purgeStorage(storage: Storage): void {
  const keys: string[] = [];
  for (let i = 0; i < storage.length; i += 1) {
    const key = storage.key(i);
    if (key !== null && isAnalyticsKey(key)) keys.push(key);
  }
  for (const key of keys) storage.removeItem(key);
}

function cookieDomains(host: string, productDomain: string): (string | null)[] {
  const domains: (string | null)[] = [null, host];
  if (productDomain !== "" && (host === productDomain || host.endsWith(`.${productDomain}`))) {
    domains.push(`.${productDomain}`);
  }
  return domains;
}

export function purgeAnalyticsStorage(): void {
  if (typeof window === "undefined") return;
  for (const store of ["localStorage", "sessionStorage"] as const) {
    try {
      purgeStorage(window[store]);
    } catch {
      // Blocked storage holds nothing to purge.
    }
  }
  try {
    const names = document.cookie
      .split(";")
      .map((pair) => pair.split("=")[0]?.trim() ?? "")
      .filter(isAnalyticsKey);
    for (const name of names) {
      for (const domain of cookieDomains(window.location.hostname, serviceSettings.productDomain)) {
        document.cookie = `${name}=; path=/; expires=${EXPIRED}${domain ? `; domain=${domain}` : ""}`;
      }
    }
  } catch {
    // Cookies may be unavailable in a sandboxed frame.
  }
}
