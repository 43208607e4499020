// The dates a share-link row shows: when it was last updated and when it stops working.

const DAY_MS = 24 * 60 * 60 * 1000;

function parseTime(value: string | null | undefined): number | null {
  if (!value) return null;
  const time = Date.parse(value);
  return Number.isNaN(time) ? null : time;
}

/** Short month and day in the browser's locale; empty when there is no usable time. */
export function shareLinkDate(timestamp: string | null | undefined): string {
  const time = parseTime(timestamp);
  if (time === null) return "";
  try {
    return new Date(time).toLocaleDateString(undefined, { month: "short", day: "numeric" });
  } catch {
    return "";
  }
}

/**
 * "expired" once the expiry has passed; "expires <date>" for a link meant to live at least one
 * whole day; otherwise nothing, since a note on a short-lived link says little.
 */
export function shareExpiryNote(
  createdAt: string | null | undefined,
  expiresAt: string | null | undefined,
  now: number = Date.now(),
): string | null {
  const expiry = parseTime(expiresAt);
  if (expiry === null) return null;
  if (expiry <= now) return "expired";
  const created = parseTime(createdAt);
  if (created === null) return null;
  // Whole days, so a link of half a day or a day less a minute gets no note.
  if (Math.floor((expiry - created) / DAY_MS) < 1) return null;
  try {
    return `expires ${new Date(expiry).toLocaleDateString(undefined, { day: "numeric", month: "short", year: "numeric" })}`;
  } catch {
    return null;
  }
}
