// The step's main action: full width, accent-filled, at the bottom of its column.
import type { ButtonHTMLAttributes } from "react";

import { onb } from "../model/onboardingTheme";

type PrimaryButtonProps = ButtonHTMLAttributes<HTMLButtonElement> & { loading?: boolean };

export function PrimaryButton({ loading = false, disabled, style, type = "submit", children, ...rest }: PrimaryButtonProps) {
  const inactive = disabled === true || loading;
  return (
    <button
      {...rest}
      type={type}
      disabled={inactive}
      aria-busy={inactive || undefined}
      style={{
        marginTop: "auto",
        width: "100%",
        height: 46,
        borderRadius: 9,
        border: "none",
        background: onb("accent"),
        color: onb("onAccent"),
        fontSize: 16,
        fontWeight: 500,
        opacity: inactive ? 0.5 : 1,
        cursor: inactive ? "default" : "pointer",
        ...style,
      }}
    >
      {children}
    </button>
  );
}
