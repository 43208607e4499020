// The card of a pending request: the name the application gave itself and where an approval
// sends the user's data, each with its warning.
import type { CSSProperties } from "react";

import { onb } from "../../shell";
import { describeDestination } from "../model/consentDestination";

export const CLIENT_NAME_STYLE: CSSProperties = {
  margin: 0,
  fontSize: 17,
  fontWeight: 600,
  color: onb("value"),
  overflowWrap: "anywhere",
  display: "-webkit-box",
  WebkitBoxOrient: "vertical",
  WebkitLineClamp: 3,
  overflow: "hidden",
};

const LABEL_STYLE: CSSProperties = {
  margin: 0,
  fontSize: 11,
  fontWeight: 600,
  textTransform: "uppercase",
  letterSpacing: "0.06em",
  color: onb("muted"),
};

const NOTE_STYLE: CSSProperties = { margin: 0, fontSize: 12.5, color: onb("muted") };

export function ConsentRequestCard({ clientName, redirectUri }: { clientName: string; redirectUri: string }) {
  return (
    <div
      style={{
        display: "flex",
        flexDirection: "column",
        gap: 10,
        padding: 16,
        borderRadius: 12,
        border: `1px solid ${onb("border2")}`,
        background: onb("field"),
      }}
    >
      <p style={LABEL_STYLE}>Name chosen by the application</p>
      <p style={CLIENT_NAME_STYLE}>{`\u201C${clientName}\u201D`}</p>
      <p style={NOTE_STYLE}>Reelmark has not verified this name. Anyone can choose it.</p>
      <p style={LABEL_STYLE}>Your data will be sent to</p>
      <p style={{ margin: 0, fontSize: 15, fontWeight: 600, color: onb("value"), overflowWrap: "anywhere" }}>
        {describeDestination(redirectUri)}
      </p>
      <p style={NOTE_STYLE}>If you do not recognise this destination, do not approve.</p>
    </div>
  );
}
