// An underlined inline button, used for the small "Sign in" / "Reset password" links.
import type { ButtonHTMLAttributes } from "react";

export function TextLink({ style, type = "button", ...rest }: ButtonHTMLAttributes<HTMLButtonElement>) {
  return (
    <button
      {...rest}
      type={type}
      style={{
        padding: 0,
        border: "none",
        background: "transparent",
        color: "inherit",
        font: "inherit",
        textDecoration: "underline",
        cursor: "pointer",
        ...style,
      }}
    />
  );
}
