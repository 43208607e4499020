// The card: a raised or flat surface that may be a link, a button or an expandable block.
import { useCallback, useState, type CSSProperties, type FocusEvent, type KeyboardEvent, type MouseEvent, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { CardContext, startedInsideInteractive, type CardContextValue } from "./cardContext";

type CardElement = HTMLDivElement & HTMLButtonElement & HTMLAnchorElement;

export interface CardProps {
  density?: "comfortable" | "compact";
  selected?: boolean;
  hoverable?: boolean;
  as?: "div" | "button" | "a";
  href?: string;
  onClick?: (event: MouseEvent<CardElement>) => void;
  onKeyDown?: (event: KeyboardEvent<CardElement>) => void;
  onMouseEnter?: (event: MouseEvent<CardElement>) => void;
  onMouseLeave?: (event: MouseEvent<CardElement>) => void;
  onFocus?: (event: FocusEvent<CardElement>) => void;
  onBlur?: (event: FocusEvent<CardElement>) => void;
  expandable?: boolean;
  expanded?: boolean;
  onExpandedChange?: (expanded: boolean) => void;
  defaultExpanded?: boolean;
  padding?: "default" | "none";
  gap?: "default" | "none";
  elevation?: string;
  role?: string;
  tabIndex?: number;
  "aria-label"?: string;
  style?: CSSProperties;
  className?: string;
  children?: ReactNode;
}

function matchesFocusVisible(element: Element): boolean {
  try {
    return element.matches(":focus-visible");
  } catch {
    return false;
  }
}

function cardShadow(selected: boolean, focusRing: boolean, liftOnHover: boolean, raised: boolean): string {
  if (selected) return "0 0 0 2px var(--accent)";
  if (focusRing) return "0 0 0 2px color-mix(in srgb, var(--color-teal-8) 50%, transparent)";
  if (liftOnHover) return "0 6px 16px color-mix(in srgb, #000 18%, transparent)";
  if (raised) return "var(--shadow-elevated)";
  return "none";
}

export function CardRoot({
  density = "comfortable",
  selected = false,
  hoverable,
  href,
  as = href === undefined ? "div" : "a",
  onClick,
  onKeyDown,
  onMouseEnter,
  onMouseLeave,
  onFocus,
  onBlur,
  expandable = false,
  expanded,
  onExpandedChange,
  defaultExpanded = false,
  padding = "default",
  gap = "default",
  elevation = "raised",
  role,
  tabIndex,
  style,
  className,
  children,
  ...aria
}: CardProps) {
  const [ownExpanded, setOwnExpanded] = useState(defaultExpanded);
  const [hovered, setHovered] = useState(false);
  const [focusRing, setFocusRing] = useState(false);
  const interactive = onClick !== undefined || href !== undefined || as === "button" || as === "a" || expandable;
  const isHoverable = hoverable ?? interactive;
  const isExpanded = expandable && (expanded ?? ownExpanded);
  const compact = density === "compact";

  const toggleExpanded = useCallback(() => {
    if (!expandable) return;
    const next = !isExpanded;
    if (expanded === undefined) setOwnExpanded(next);
    onExpandedChange?.(next);
  }, [expandable, isExpanded, expanded, onExpandedChange]);

  const handleClick = (event: MouseEvent<CardElement>) => {
    onClick?.(event);
    if (!expandable || event.defaultPrevented || startedInsideInteractive(event.target, event.currentTarget)) return;
    toggleExpanded();
  };
  const handleKeyDown = (event: KeyboardEvent<CardElement>) => {
    onKeyDown?.(event);
    if (!expandable || event.defaultPrevented || event.target !== event.currentTarget) return;
    if (event.key !== "Enter" && event.key !== " ") return;
    event.preventDefault();
    toggleExpanded();
  };

  const context: CardContextValue = { density, selected, hoverable: isHoverable, isExpanded, toggleExpanded };
  const props = {
    ...aria,
    className: cn("group/card relative flex flex-col text-left no-underline outline-none", interactive && "cursor-pointer", className),
    style: {
      background: "var(--bg-elevated)",
      borderRadius: "var(--radius-lg)",
      color: "var(--text-pri)",
      border: `1px solid ${selected ? "var(--accent)" : isHoverable && hovered ? "hsl(var(--foreground) / 0.2)" : "var(--border-elevated)"}`,
      boxShadow: cardShadow(selected, focusRing, isHoverable && hovered && elevation === "raised", elevation === "raised"),
      padding: padding === "none" ? 0 : compact ? 10 : 12,
      gap: gap === "none" ? 0 : compact ? 8 : 10,
      transition: isHoverable ? "box-shadow 200ms ease, border-color 200ms ease" : undefined,
      ...style,
    } satisfies CSSProperties,
    onClick: handleClick,
    onKeyDown: handleKeyDown,
    onMouseEnter: (event: MouseEvent<CardElement>) => {
      setHovered(true);
      onMouseEnter?.(event);
    },
    onMouseLeave: (event: MouseEvent<CardElement>) => {
      setHovered(false);
      onMouseLeave?.(event);
    },
    onFocus: (event: FocusEvent<CardElement>) => {
      if (event.target === event.currentTarget && matchesFocusVisible(event.currentTarget)) setFocusRing(true);
      onFocus?.(event);
    },
    onBlur: (event: FocusEvent<CardElement>) => {
      if (event.target === event.currentTarget) setFocusRing(false);
      onBlur?.(event);
    },
  };

  let element: ReactNode;
  if (as === "button") {
    element = (
      <button type="button" role={role} tabIndex={tabIndex} {...props}>
        {children}
      </button>
    );
  } else if (as === "a") {
    element = (
      <a href={href} role={role} tabIndex={tabIndex} {...props}>
        {children}
      </a>
    );
  } else {
    const expandableDiv = expandable
      ? { role: role ?? "button", tabIndex: tabIndex ?? 0, "aria-expanded": isExpanded, "data-expanded": String(isExpanded) }
      : { role, tabIndex };
    element = (
      <div {...expandableDiv} {...props}>
        {children}
      </div>
    );
  }
  return <CardContext.Provider value={context}>{element}</CardContext.Provider>;
}
