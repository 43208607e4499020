// The password rules with a tick for each one the typed password meets.
import Check from "lucide-react/icons/check";

import { ONBOARDING_TWO_UP_CLASS, ONBOARDING_TWO_UP_RULES_CLASS, onb } from "../../shell";
import { PASSWORD_RULES } from "../model/passwordRules";

export function PasswordRuleList({ password }: { password: string }) {
  return (
    <ul className={`${ONBOARDING_TWO_UP_CLASS} ${ONBOARDING_TWO_UP_RULES_CLASS}`} style={{ margin: 0, padding: 0, listStyle: "none" }}>
      {PASSWORD_RULES.map((rule) => {
        const met = rule.test(password);
        return (
          <li key={rule.label} data-met={met} style={{ display: "flex", alignItems: "center", gap: 8 }}>
            <span
              aria-hidden
              style={{
                display: "inline-flex",
                alignItems: "center",
                justifyContent: "center",
                width: 14,
                height: 14,
                borderRadius: "50%",
                boxSizing: "border-box",
                background: met ? onb("accent") : "transparent",
                border: met ? "none" : `1.5px solid ${onb("ruleUnmet")}`,
                color: onb("onAccent"),
              }}
            >
              {met ? <Check size={10} strokeWidth={3} /> : null}
            </span>
            <span style={{ fontSize: 12.5, color: met ? onb("ruleMet") : onb("ruleUnmet") }}>{rule.label}</span>
          </li>
        );
      })}
    </ul>
  );
}
