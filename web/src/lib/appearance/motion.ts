// The motion vocabulary: one base duration and one standard curve, in the forms the animation
// library and inline styles take them.

export const DURATION_BASE_MS = 200;
export const DURATION_BASE_S = DURATION_BASE_MS / 1000;

/** Control points of the standard curve, for the animation library. */
export const EASE_STANDARD = [0.4, 0, 0.2, 1] as const;
export const EASE_STANDARD_CSS = `cubic-bezier(${EASE_STANDARD.join(", ")})`;

/** Appended to a property name to make one transition entry. */
export const TRANSITION_BASE = `${DURATION_BASE_MS}ms ${EASE_STANDARD_CSS}`;

const INTERACTIVE_PROPERTIES = ["background-color", "color", "border-color", "transform", "box-shadow", "opacity"];

/** The hover and press transition of small interactive surfaces. */
export const TRANSITION_INTERACTIVE = INTERACTIVE_PROPERTIES.map((property) => `${property} ${TRANSITION_BASE}`).join(", ");
