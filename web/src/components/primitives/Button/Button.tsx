import { forwardRef, useState, type ButtonHTMLAttributes, type CSSProperties, type ReactNode } from "react";
import { TRANSITION_BASE } from "@/lib/appearance/motion";
import { buttonColors, SIZES, type ButtonSize, type ButtonVariant } from "./buttonLooks";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";

installStyleOnce("rk-btn-spinner-keyframes", "@keyframes rk-btn-spin { to { transform: rotate(360deg); } }");

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  leadingIcon?: ReactNode;
  trailingIcon?: ReactNode;
  loading?: boolean;
  /** Shown pressed (a toggle that is on); also announced through aria-pressed. */
  pressed?: boolean;
  fullWidth?: boolean;
}

const VISUALLY_HIDDEN: CSSProperties = {
  position: "absolute",
  width: 1,
  height: 1,
  padding: 0,
  margin: -1,
  overflow: "hidden",
  clip: "rect(0, 0, 0, 0)",
  whiteSpace: "nowrap",
  border: 0,
};

function IconBox({ side, children }: { side: number; children: ReactNode }) {
  return (
    <span
      aria-hidden
      style={{
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        width: side,
        height: side,
        flexShrink: 0,
        color: "inherit",
      }}
    >
      {children}
    </span>
  );
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  {
    variant = "primary",
    size = "md",
    leadingIcon,
    trailingIcon,
    loading = false,
    pressed,
    fullWidth = false,
    disabled = false,
    type = "button",
    children,
    style,
    onMouseEnter,
    onMouseLeave,
    onMouseDown,
    onMouseUp,
    ...rest
  },
  ref,
) {
  const [hovered, setHovered] = useState(false);
  const [held, setHeld] = useState(false);
  const look = SIZES[size];
  const inactive = disabled || loading;
  const isPressed = pressed === true || held;
  const spinnerSide = look.height * 0.5;

  const buttonStyle: CSSProperties = {
    display: "inline-flex",
    alignItems: "center",
    justifyContent: "center",
    gap: look.gap,
    height: look.height,
    padding: `0 ${look.padding}px`,
    borderRadius: look.radius,
    font: "inherit",
    fontSize: look.fontSize,
    letterSpacing: look.letterSpacing,
    fontWeight: 500,
    lineHeight: 1,
    ...buttonColors(variant, { hovered, pressed: isPressed, inactive }),
    outline: "none",
    userSelect: "none",
    whiteSpace: "nowrap",
    width: fullWidth ? "100%" : look.width,
    cursor: inactive ? "not-allowed" : "pointer",
    opacity: disabled && !loading ? 0.5 : 1,
    transform: isPressed && !inactive ? "scale(0.97)" : "scale(1)",
    transition: ["background-color", "border-color", "color", "transform"].map((p) => `${p} ${TRANSITION_BASE}`).join(", "),
    ...style,
  };

  return (
    <button
      ref={ref}
      type={type}
      disabled={inactive}
      aria-busy={loading || undefined}
      aria-pressed={pressed}
      {...rest}
      style={buttonStyle}
      onMouseEnter={(event) => {
        setHovered(true);
        onMouseEnter?.(event);
      }}
      onMouseLeave={(event) => {
        setHovered(false);
        setHeld(false);
        onMouseLeave?.(event);
      }}
      onMouseDown={(event) => {
        setHeld(true);
        onMouseDown?.(event);
      }}
      onMouseUp={(event) => {
        setHeld(false);
        onMouseUp?.(event);
      }}
    >
      {loading ? (
        <>
          <span
            data-rk-spinner=""
            style={{
              width: spinnerSide,
              height: spinnerSide,
              borderRadius: 9999,
              border: "1.5px solid currentColor",
              borderTopColor: "transparent",
              animation: "rk-btn-spin 600ms linear infinite",
            }}
          />
          {/* The label stays for assistive technology while only the spinner shows. */}
          {children ? <span style={VISUALLY_HIDDEN}>{children}</span> : null}
        </>
      ) : (
        <>
          {leadingIcon ? <IconBox side={look.iconBox}>{leadingIcon}</IconBox> : null}
          {children}
          {trailingIcon ? <IconBox side={look.iconBox}>{trailingIcon}</IconBox> : null}
        </>
      )}
    </button>
  );
});
