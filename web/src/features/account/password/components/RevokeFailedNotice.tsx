// The warning that the other devices are still signed in, for when this device could not be
// signed out either and the sign-in page would not be shown.
import { useNavigate } from "react-router-dom";

import { PrimaryButton, StepHeading } from "../../shell";
import { REVOKE_FAILED_NOTICE } from "../../signin/components/SignInForm";

export function RevokeFailedNotice() {
  const navigate = useNavigate();
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 16 }}>
      <StepHeading eyebrow="Password changed" title="Your other devices are still signed in" />
      <p
        role="alert"
        style={{
          margin: 0,
          fontSize: 13.5,
          color: "#F4DED8",
          background: "#3A211C",
          border: "1px solid #7A4034",
          borderRadius: 12,
          padding: "14px 16px",
        }}
      >
        {REVOKE_FAILED_NOTICE}
      </p>
      <PrimaryButton type="button" onClick={() => navigate("/", { replace: true })}>
        Continue
      </PrimaryButton>
    </div>
  );
}
