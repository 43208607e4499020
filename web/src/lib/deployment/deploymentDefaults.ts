// Settings a build uses when its environment names none: the local backend of this machine, the
// product's public web address, its help site and its legal pages.
export const DEFAULT_BACKEND_URL = "http://127.0.0.1:54321";
export const DEFAULT_PUBLIC_APP_ORIGIN = "https://app.reelmark.app";
export const DEFAULT_HELP_SITE_URL = "https://help.reelmark.app";
export const DEFAULT_TERMS_URL = "https://reelmark.app/terms";
export const DEFAULT_PRIVACY_URL = "https://reelmark.app/privacy";
