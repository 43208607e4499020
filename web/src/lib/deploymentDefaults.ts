// Settings a build uses when its environment names none: the local backend of this machine and
// the product's public web address.
export const DEFAULT_BACKEND_URL = "http://127.0.0.1:54321";
export const DEFAULT_PUBLIC_APP_ORIGIN = "https://app.reelmark.app";
