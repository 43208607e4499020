// Every page of the route table, each its own module loaded on first use. Pages of other parts of
// the application that are not built yet come from the pending table.
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { pendingPages } from "./pendingPages";

export const pages = {
  ...pendingPages,
  NotFound: lazyWithRetry(() => import("./NotFound")),
  ShortLinkRedirect: lazyWithRetry(() => import("./ShortLinkRedirect")),
  PresetSandbox: lazyWithRetry(() => import("./PresetSandbox")),
  SignIn: lazyWithRetry(() => import("@/features/account/signin/SignIn")),
  Onboarding: lazyWithRetry(() => import("@/features/account/signup/Onboarding")),
  ForgotPassword: lazyWithRetry(() => import("@/features/account/password/ForgotPassword")),
  ResetPassword: lazyWithRetry(() => import("@/features/account/password/ResetPassword")),
  OAuthConsent: lazyWithRetry(() => import("@/features/account/oauth/consent/OAuthConsent")),
  AcceptInvite: lazyWithRetry(() => import("@/features/account/invitations/AcceptInvite")),
  Index: lazyWithRetry(() => import("@/features/dashboard/pages/Index")),
  Archive: lazyWithRetry(() => import("@/features/archive/pages/ArchivePage")),
  ProjectOverview: lazyWithRetry(() => import("@/features/overview/pages/ProjectOverview")),
  Settings: lazyWithRetry(() => import("@/features/settings/Settings")),
  UtilitiesBranding: lazyWithRetry(() => import("@/features/branding/pages/UtilitiesBranding")),
};
