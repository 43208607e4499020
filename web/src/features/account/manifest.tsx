// The account's own pages outside the signed-in frame: sign-in, sign-up, the password pages, the
// consent page for outside applications and the invitation page.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const SignIn = lazyWithRetry(() => import("./signin/pages/SignIn"));
const Onboarding = lazyWithRetry(() => import("./signup/pages/Onboarding"));
const ForgotPassword = lazyWithRetry(() => import("./password/pages/ForgotPassword"));
const ResetPassword = lazyWithRetry(() => import("./password/pages/ResetPassword"));
const OAuthConsent = lazyWithRetry(() => import("./oauth/pages/OAuthConsent"));
const AcceptInvite = lazyWithRetry(() => import("./invitations/pages/AcceptInvite"));

export const accountManifest: FeatureManifest = {
  id: "account",
  routes: [
    { path: "/reset-password", area: "public", element: <ResetPassword /> },
    { path: "/signup", area: "public", element: <Onboarding /> },
    { path: "/signin", area: "public", element: <SignIn /> },
    { path: "/forgot-password", area: "public", element: <ForgotPassword /> },
    { path: "/oauth/consent", area: "public", element: <OAuthConsent /> },
    { path: "/invite/:token", area: "public", element: <AcceptInvite /> },
  ],
};
