/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_BACKEND_URL?: string;
  readonly VITE_BACKEND_ANON_KEY?: string;
  readonly VITE_BACKEND_PROJECT_REF?: string;
  readonly VITE_PUBLIC_APP_ORIGIN?: string;
  readonly VITE_HELP_SITE_URL?: string;
  readonly VITE_BRAND_FONT_STYLESHEET_URL?: string;
  readonly VITE_TERMS_URL?: string;
  readonly VITE_PRIVACY_URL?: string;
  readonly VITE_SYNC_URL?: string;
  readonly VITE_SHORT_LINK_HOST?: string;
  readonly VITE_EMAIL_DASHBOARD_URL?: string;
  readonly VITE_LANDING_SITE_HOST?: string;
  readonly VITE_WEB_APP_HOST?: string;
  readonly VITE_TLDRAW_LICENSE_KEY?: string;
  /** Compiled in by the build config from VITE_LAB_ENABLED and its alias NEXT_PUBLIC_LAB_ENABLED. */
  readonly LAB_ENABLED?: boolean;
}

declare module "virtual:icon-set" {
  type IconLoader = () => Promise<{ default: import("lucide-react").LucideIcon }>;
  export const ICON_SET_NAMES: readonly string[];
  export const ICON_SET_TABLES: Readonly<Record<string, () => Promise<{ default: Readonly<Record<string, IconLoader>> }>>>;
}
