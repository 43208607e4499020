import { useEffect, useRef, useState, type CSSProperties, type FocusEvent, type InputHTMLAttributes, type KeyboardEvent } from "react";
import { eventKey } from "@/lib/util/eventKey";
import { Icon } from "../../icons/Icon";
import { FieldBox } from "../Input/FieldBox";
import { SearchClearButton } from "./SearchClearButton";
import { SearchIconButton } from "./SearchIconButton";
import { useWindowNarrow } from "./useWindowNarrow";

export interface SearchFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, "value" | "onChange" | "type"> {
  value?: string;
  onChange?: (text: string) => void;
  /** Always folded to the icon until pressed (or Cmd/Ctrl+K). */
  compact?: boolean;
  /** Folds to the icon while the window is narrower than this many pixels; 0 never folds. */
  collapseBelow?: number;
  showKbd?: boolean;
  iconLabel?: string;
  containerStyle?: CSSProperties;
}

const FOCUS_DELAY_MS = 30;

export function SearchField({
  value,
  onChange,
  compact = false,
  collapseBelow = 0,
  showKbd = true,
  iconLabel = "Open search",
  placeholder = "Search…",
  disabled,
  containerStyle,
  style,
  onFocus,
  onBlur,
  onKeyDown,
  ...rest
}: SearchFieldProps) {
  const [text, setText] = useState(value ?? "");
  const [expanded, setExpanded] = useState(false);
  const [focused, setFocused] = useState(false);
  const inputRef = useRef<HTMLInputElement>(null);
  const focusTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const narrow = useWindowNarrow(collapseBelow);
  const collapsible = compact || collapseBelow > 0;
  const asIcon = (compact || narrow) && !expanded;

  useEffect(() => {
    if (value !== undefined) setText(value);
  }, [value]);

  useEffect(() => () => clearTimeout(focusTimer.current), []);

  const expandAndFocus = () => {
    setExpanded(true);
    clearTimeout(focusTimer.current);
    focusTimer.current = setTimeout(() => inputRef.current?.focus(), FOCUS_DELAY_MS);
  };

  const asIconRef = useRef(asIcon);
  asIconRef.current = asIcon;
  useEffect(() => {
    if (disabled) return;
    const onDocumentKey = (event: globalThis.KeyboardEvent) => {
      if (eventKey(event) !== "k" || !(event.metaKey || event.ctrlKey)) return;
      event.preventDefault();
      if (asIconRef.current) expandAndFocus();
      else inputRef.current?.focus();
    };
    document.addEventListener("keydown", onDocumentKey);
    return () => document.removeEventListener("keydown", onDocumentKey);
  }, [disabled]);

  const change = (next: string) => {
    setText(next);
    onChange?.(next);
  };

  if (asIcon) return <SearchIconButton label={iconLabel} disabled={disabled} onPress={expandAndFocus} />;

  const empty = text === "";
  const handleKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Escape") {
      change("");
      if (collapsible) setExpanded(false);
      inputRef.current?.blur();
    }
    onKeyDown?.(event);
  };
  const handleBlur = (event: FocusEvent<HTMLInputElement>) => {
    setFocused(false);
    if (collapsible && text === "") setExpanded(false);
    onBlur?.(event);
  };

  return (
    <FieldBox
      disabled={disabled}
      focused={focused}
      trackFocus={false}
      style={{
        position: "relative",
        display: "flex",
        alignItems: "center",
        gap: 4,
        width: 240,
        height: 32,
        paddingLeft: 8,
        paddingRight: showKbd && empty ? 44 : empty ? 8 : 32,
        color: "var(--text-ter)",
        ...containerStyle,
      }}
    >
      <Icon name="search" size="sm" />
      <input
        ref={inputRef}
        type="search"
        placeholder={placeholder}
        disabled={disabled}
        aria-label={rest["aria-label"] ?? placeholder}
        {...rest}
        value={text}
        onChange={(event) => change(event.target.value)}
        onFocus={(event) => {
          setFocused(true);
          onFocus?.(event);
        }}
        onBlur={handleBlur}
        onKeyDown={handleKeyDown}
        className="[&::-webkit-search-cancel-button]:appearance-none"
        style={{
          flex: 1,
          minWidth: 0,
          border: "none",
          outline: "none",
          background: "transparent",
          padding: 0,
          color: "var(--text-pri)",
          font: "inherit",
          fontSize: 14,
          letterSpacing: "0.007em",
          lineHeight: 1.2,
          cursor: disabled ? "not-allowed" : undefined,
          ...style,
        }}
      />
      {showKbd && empty && !focused ? (
        <kbd
          aria-hidden
          style={{
            position: "absolute",
            right: 8,
            fontFamily: "inherit",
            fontSize: 11,
            letterSpacing: "0.022em",
            lineHeight: 1.3,
            background: "var(--bg-active)",
            border: "1px solid var(--border)",
            borderRadius: 4,
            padding: "1px 4px",
            color: "var(--text-ter)",
          }}
        >
          ⌘K
        </kbd>
      ) : null}
      {!empty && !disabled ? (
        <SearchClearButton
          onClear={() => {
            change("");
            inputRef.current?.focus();
          }}
        />
      ) : null}
    </FieldBox>
  );
}
