// Who a share guest is in this browser: one name and colour for every link, and per link the
// secret the server issued and the guest row it stands for. Kept until the user clears storage.

export const GUEST_NAME_KEY = "reelmark_guest_name";
export const GUEST_COLOR_KEY = "reelmark_guest_color";
const SECRET_PREFIX = "reelmark_guest_secret:";
const ROW_PREFIX = "reelmark_guest_row:";

export const DEFAULT_GUEST_NAME = "Guest";
export const DEFAULT_GUEST_COLOR = "#6B7280";

// Storage can be missing or refuse access (private windows, blocked site data); the guest then
// simply has no stored identity.
function read(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function write(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Without storage the identity lasts only for this page.
  }
}

export const getGuestName = (): string | null => read(GUEST_NAME_KEY);
export const setGuestName = (name: string): void => write(GUEST_NAME_KEY, name);
export const getGuestColor = (): string | null => read(GUEST_COLOR_KEY);
export const setGuestColor = (color: string): void => write(GUEST_COLOR_KEY, color);
export const getGuestSecret = (token: string): string | null => read(SECRET_PREFIX + token);
export const setGuestSecret = (token: string, secret: string): void => write(SECRET_PREFIX + token, secret);
export const getGuestRowId = (token: string): string | null => read(ROW_PREFIX + token);
export const setGuestRowId = (token: string, rowId: string): void => write(ROW_PREFIX + token, rowId);

/** The name to show: the stored one unless it is blank. */
export function shownGuestName(stored: string | null): string {
  const name = stored?.trim();
  return name ? name : DEFAULT_GUEST_NAME;
}
