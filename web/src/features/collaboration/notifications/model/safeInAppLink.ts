// The in-app paths a notification may lead to: a single leading slash, no control characters, no
// path segment that decodes to "." or ".." or hides a slash or backslash, and only the invitation
// and project areas. Anything else is not followed.
const CONTROL = /[\u0000-\u001f\u007f]/;
const ALLOWED = /^\/(invite|project)(?:$|[/?#])/;

function segmentIsSafe(segment: string): boolean {
  let decoded: string;
  try {
    decoded = decodeURIComponent(segment);
  } catch {
    return false;
  }
  return decoded !== "." && decoded !== ".." && !decoded.includes("/") && !decoded.includes("\\");
}

export function safeInAppLink(link: string | null | undefined): string | null {
  if (typeof link !== "string") return null;
  const text = link.trim();
  if (text === "" || !text.startsWith("/") || text.startsWith("//") || CONTROL.test(text)) return null;
  const path = text.split(/[?#]/, 1)[0] ?? "";
  if (!path.split("/").every(segmentIsSafe)) return null;
  return ALLOWED.test(text) ? text : null;
}
