// Every page of the route table, each its own module loaded on first use. Pages of other parts of
// the application that are not built yet come from the pending table.
import { lazyWithRetry } from "@/lib/lazyWithRetry";
import { pendingPages } from "./pendingPages";

export const pages = {
  ...pendingPages,
  NotFound: lazyWithRetry(() => import("./NotFound")),
  ShortLinkRedirect: lazyWithRetry(() => import("./ShortLinkRedirect")),
  PresetSandbox: lazyWithRetry(() => import("./PresetSandbox")),
  SignIn: lazyWithRetry(() => import("@/account/signin/SignIn")),
  Onboarding: lazyWithRetry(() => import("@/account/signup/Onboarding")),
  ForgotPassword: lazyWithRetry(() => import("@/account/password/ForgotPassword")),
  ResetPassword: lazyWithRetry(() => import("@/account/password/ResetPassword")),
  OAuthConsent: lazyWithRetry(() => import("@/account/oauth/consent/OAuthConsent")),
  AcceptInvite: lazyWithRetry(() => import("@/account/invitations/AcceptInvite")),
  Index: lazyWithRetry(() => import("@/features/hub/dashboard/pages/Index")),
  Archive: lazyWithRetry(() => import("@/features/hub/archive/pages/ArchivePage")),
  ProjectOverview: lazyWithRetry(() => import("@/features/hub/overview/pages/ProjectOverview")),
  Settings: lazyWithRetry(() => import("@/account/settings/Settings")),
  UtilitiesBranding: lazyWithRetry(() => import("@/features/hub/branding/pages/UtilitiesBranding")),
};
