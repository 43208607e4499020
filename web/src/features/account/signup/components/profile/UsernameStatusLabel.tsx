// The short status text beside the username field.
import Check from "lucide-react/icons/check";

import type { UsernameStatus } from "../../../identity/data/username";
import { ONBOARDING_ERROR_COLOR, onb } from "../../../shell";

export const USERNAME_STATUS_TEXT: Readonly<Record<Exclude<UsernameStatus, "idle">, string>> = {
  checking: "checking…",
  available: "available",
  taken: "taken",
  invalid: "3+ chars · a-z 0-9 _",
  owned: "your handle",
};

const STATUS_COLOR: Readonly<Record<Exclude<UsernameStatus, "idle">, string>> = {
  checking: onb("muted2"),
  available: onb("accent"),
  taken: ONBOARDING_ERROR_COLOR,
  invalid: ONBOARDING_ERROR_COLOR,
  owned: onb("muted"),
};

export function UsernameStatusLabel({ status }: { status: UsernameStatus }) {
  if (status === "idle") return null;
  return (
    <span
      data-status={status}
      style={{
        display: "inline-flex",
        alignItems: "center",
        gap: 4,
        fontSize: 13,
        fontWeight: 500,
        whiteSpace: "nowrap",
        color: STATUS_COLOR[status],
      }}
    >
      {status === "available" ? <Check size={13} aria-hidden /> : null}
      {USERNAME_STATUS_TEXT[status]}
    </span>
  );
}
