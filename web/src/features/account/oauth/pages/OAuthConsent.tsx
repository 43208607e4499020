// The page at /oauth/consent: a signed-in user approves or refuses an outside application's
// request for access to the account. A signed-out visitor signs in first and comes back here.
import { useEffect, type ReactNode } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { ONBOARDING_CONTENT_WIDTH, OnboardingShell, StepHeading } from "../../shell";
import { rememberConsentReturn, takeConsentReturn } from "../../signin/data/consentReturn";
import type { AuthorizationRequest } from "../model/authorizationRequest";
import { isAllowedConsentRedirect, REFUSED_REDIRECT } from "../model/consentRedirect";
import { leaveForApplication } from "../components/leaveForApplication";
import { PendingConsent } from "../components/PendingConsent";
import { useAuthorizationRequest } from "../data/useAuthorizationRequest";

const HERO = { line1: "Connect", line2: "an app", sub: "Only approve applications you trust." };

type Heading = { title: string; body?: string };

function ConsentFrame({ title, body, children }: Heading & { children?: ReactNode }) {
  return (
    <OnboardingShell view={1} totalSteps={0} showBack={false} hero={HERO}>
      <div style={{ width: ONBOARDING_CONTENT_WIDTH, display: "flex", flexDirection: "column", gap: 20 }}>
        <StepHeading eyebrow="Connect an application" title={title} sub={body} />
        {children}
      </div>
    </OnboardingShell>
  );
}

function headingOf(request: AuthorizationRequest): Heading {
  switch (request.state) {
    case "granted":
      return isAllowedConsentRedirect(request.redirectUrl)
        ? { title: "Returning you to the application" }
        : { title: "This request could not be read", body: REFUSED_REDIRECT };
    case "expired":
      return {
        title: "This request has expired or is no longer valid",
        body: "Authorization requests are valid for ten minutes. Start the connection again from the application you were using.",
      };
    case "failed":
      return { title: "This request could not be read", body: request.message };
    case "pending":
      return { title: "Approve this connection?" };
  }
}

export default function OAuthConsent() {
  const { session, loading } = useAuth();
  const location = useLocation();
  const navigate = useNavigate();
  const authorizationId = new URLSearchParams(location.search).get("authorization_id");
  const accessToken = session?.access_token ?? null;
  const here = `${location.pathname}${location.search}`;
  const signedOut = !loading && session === null;

  useEffect(() => {
    if (!signedOut) return;
    rememberConsentReturn(here);
    navigate("/signin", { replace: true, state: { from: here } });
  }, [signedOut, here, navigate]);

  // Back here with a session, the stored way back has served its purpose.
  useEffect(() => {
    if (accessToken !== null) takeConsentReturn();
  }, [accessToken]);

  const request = useAuthorizationRequest(accessToken === null ? null : authorizationId, accessToken);
  // Already granted: the browser goes on at once, without a button.
  const grantedUrl = request?.state === "granted" ? request.redirectUrl : null;
  useEffect(() => {
    if (grantedUrl !== null) leaveForApplication(grantedUrl);
  }, [grantedUrl]);

  if (loading || session === null) return <ConsentFrame title="Checking your session" />;
  if (!authorizationId) {
    return (
      <ConsentFrame
        title="This link is incomplete"
        body="The authorization request is missing. Start the connection again from the application you were using."
      />
    );
  }
  if (request === null || accessToken === null) return <ConsentFrame title="Loading the request" />;
  const heading = headingOf(request);
  return (
    <ConsentFrame {...heading}>
      {request.state === "pending" ? (
        <PendingConsent
          key={request.authorizationId}
          authorizationId={authorizationId}
          accessToken={accessToken}
          clientName={request.clientName}
          redirectUri={request.redirectUri}
        />
      ) : null}
    </ConsentFrame>
  );
}
