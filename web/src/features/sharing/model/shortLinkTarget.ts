// A short link may only lead to a web page: the stored target is a string from the database, and a
// javascript:, data: or file: address would run or open something in the application's origin.
export function shortLinkTarget(value: unknown): string | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  let url: URL;
  try {
    url = new URL(value.trim());
  } catch {
    return null;
  }
  return url.protocol === "http:" || url.protocol === "https:" ? url.href : null;
}

// A full navigation away from the application.
export function leavePageFor(url: string): void {
  window.location.assign(url);
}
