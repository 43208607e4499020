// A pending request: the card, what approval grants, and the decision. A decision disables both
// buttons until the server answers; a recorded one sends the browser back to the application.
import { useState } from "react";

import { FieldError, PrimaryButton, onb } from "../../shell";
import { SERVER_UNREACHABLE } from "../model/authorizationRequest";
import { decideAuthorization, type ConsentDecision } from "../data/authorizationServer";
import { REFUSED_REDIRECT } from "../model/consentRedirect";
import { ConsentRequestCard } from "./ConsentRequestCard";
import { leaveForApplication } from "./leaveForApplication";

export const DECISION_NOT_RECORDED = "That decision could not be recorded. The request may have expired.";

type PendingConsentProps = { authorizationId: string; accessToken: string; clientName: string; redirectUri: string };

export function PendingConsent({ authorizationId, accessToken, clientName, redirectUri }: PendingConsentProps) {
  const [deciding, setDeciding] = useState<ConsentDecision | null>(null);
  const [error, setError] = useState<string | null>(null);
  // Once the server has recorded a decision whose address the page refuses, nothing is left to decide.
  const [stranded, setStranded] = useState(false);

  const decide = async (decision: ConsentDecision) => {
    if (deciding !== null || stranded) return;
    setDeciding(decision);
    setError(null);
    const outcome = await decideAuthorization(authorizationId, accessToken, decision);
    if (outcome.ok) {
      if (leaveForApplication(outcome.redirectUrl)) return;
      setStranded(true);
      setError(REFUSED_REDIRECT);
    } else {
      setError(outcome.reachable ? DECISION_NOT_RECORDED : SERVER_UNREACHABLE);
    }
    setDeciding(null);
  };

  const inactive = deciding !== null || stranded;
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 16 }}>
      <ConsentRequestCard clientName={clientName} redirectUri={redirectUri} />
      <p style={{ margin: 0, fontSize: 13.5, color: onb("muted") }}>
        Approving gives this application the same access to your Reelmark account that you have. It can read and change anything you can.
        Scopes do not narrow this.
      </p>
      {error ? <FieldError>{error}</FieldError> : null}
      <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 12 }}>
        <button
          type="button"
          disabled={inactive}
          onClick={() => void decide("deny")}
          style={{
            height: 46,
            borderRadius: 9,
            border: `1px solid ${onb("border2")}`,
            background: onb("field"),
            color: onb("value"),
            fontSize: 16,
            fontWeight: 500,
            opacity: inactive ? 0.5 : 1,
            cursor: inactive ? "default" : "pointer",
          }}
        >
          Cancel
        </button>
        <PrimaryButton type="button" loading={deciding === "approve"} disabled={inactive} onClick={() => void decide("approve")}>
          Approve
        </PrimaryButton>
      </div>
    </div>
  );
}
