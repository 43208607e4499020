// The job-title picker of the profile step: a button in the field style that opens a list of
// crew roles, driven by the keyboard as a listbox.
import Check from "lucide-react/icons/check";
import ChevronDown from "lucide-react/icons/chevron-down";
import { useEffect, useRef, useState, type KeyboardEvent } from "react";

import { CREW_ROLES } from "@/features/people/model/crewRoles";
import { triggerHaptic } from "@/lib/native/haptics";
import { onb } from "../../../shell";
import { highlightAfterKey, typeaheadIndex } from "../../model/rolePickerKeys";

const OPTIONS: readonly string[] = CREW_ROLES;
const optionId = (index: number) => `onb-role-${index}`;

type RolePickerProps = { id?: string; value: string; onChange: (role: string) => void; label: string };

export function RolePicker({ id, value, onChange, label }: RolePickerProps) {
  const [open, setOpen] = useState(false);
  const [highlight, setHighlight] = useState(0);
  const rootRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const listRef = useRef<HTMLUListElement>(null);

  const openList = () => {
    setHighlight(Math.max(0, OPTIONS.indexOf(value)));
    setOpen(true);
  };
  const close = (refocus: boolean) => {
    setOpen(false);
    if (refocus) buttonRef.current?.focus();
  };
  const pick = (index: number) => {
    const role = OPTIONS[index];
    if (role === undefined) return;
    triggerHaptic("selection");
    onChange(role);
    close(true);
  };

  useEffect(() => {
    if (!open) return;
    listRef.current?.focus();
    document.getElementById(optionId(highlight))?.scrollIntoView?.({ block: "nearest" });
  }, [open, highlight]);

  const buttonKeyDown = (event: KeyboardEvent<HTMLButtonElement>) => {
    if (open || !["ArrowDown", "ArrowUp", "Enter", " "].includes(event.key)) return;
    event.preventDefault();
    openList();
  };

  const listKeyDown = (event: KeyboardEvent<HTMLUListElement>) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      pick(highlight);
      return;
    }
    if (event.key === "Escape") {
      event.preventDefault();
      close(true);
      return;
    }
    if (event.key === "Tab") {
      close(false);
      return;
    }
    const moved = highlightAfterKey(event.key, highlight, OPTIONS.length) ?? typeaheadIndex(event.key, highlight, OPTIONS);
    if (moved === null) return;
    event.preventDefault();
    setHighlight(moved);
  };

  return (
    <div
      ref={rootRef}
      style={{ position: "relative" }}
      onBlur={(event) => {
        if (open && !rootRef.current?.contains(event.relatedTarget as Node | null)) setOpen(false);
      }}
    >
      <button
        ref={buttonRef}
        id={id}
        type="button"
        role="combobox"
        aria-label={label}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? "onb-role-list" : undefined}
        onClick={() => (open ? close(false) : openList())}
        onKeyDown={buttonKeyDown}
        style={{
          width: "100%",
          height: 40,
          display: "flex",
          alignItems: "center",
          justifyContent: "space-between",
          padding: "0 12px",
          borderRadius: 8,
          border: `1px solid ${onb("border")}`,
          background: onb("field"),
          color: onb("value"),
          fontSize: 14,
          fontFamily: "inherit",
          cursor: "pointer",
        }}
      >
        <span>{value}</span>
        <ChevronDown size={16} aria-hidden color={onb("muted")} />
      </button>
      {open ? (
        <ul
          ref={listRef}
          id="onb-role-list"
          role="listbox"
          tabIndex={-1}
          aria-label={label}
          aria-activedescendant={optionId(highlight)}
          onKeyDown={listKeyDown}
          style={{
            position: "absolute",
            top: "calc(100% + 6px)",
            left: 0,
            right: 0,
            zIndex: 20,
            maxHeight: 248,
            overflowY: "auto",
            margin: 0,
            padding: 4,
            listStyle: "none",
            borderRadius: 10,
            border: `1px solid ${onb("border")}`,
            background: onb("field"),
            boxShadow: "0 18px 40px rgba(0,0,0,0.35)",
            outline: "none",
          }}
        >
          {OPTIONS.map((role, index) => {
            const picked = role === value;
            return (
              <li
                key={role}
                id={optionId(index)}
                role="option"
                aria-selected={picked}
                onMouseEnter={() => setHighlight(index)}
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => pick(index)}
                style={{
                  height: 34,
                  display: "flex",
                  alignItems: "center",
                  justifyContent: "space-between",
                  padding: "0 10px",
                  borderRadius: 6,
                  fontSize: 14,
                  cursor: "pointer",
                  background: index === highlight ? onb("cardSelectedBg") : "transparent",
                  color: picked ? onb("heading") : onb("value"),
                }}
              >
                <span>{role}</span>
                {picked ? <Check size={14} aria-hidden /> : null}
              </li>
            );
          })}
        </ul>
      ) : null}
    </div>
  );
}
