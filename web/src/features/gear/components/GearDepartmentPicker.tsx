// Picks a gear department: search the list, type a new value, or store a custom department.
import { useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { useGearDepartments } from "../data/useGearDepartments";
import { creatableValue, departmentPick, matchingDepartments } from "../model/departmentSearch";
import { useFloatingPlacement } from "./useFloatingPlacement";

export interface GearDepartmentPickerProps {
  value: string | null | undefined;
  onValueChange: (value: string) => void;
  className?: string;
  triggerClassName?: string;
  /** Places the list fixed on the page, for pickers inside clipped containers such as tables. */
  portal?: boolean;
  onOpenChange?: (open: boolean) => void;
  ariaLabel?: string;
}

const ROW = "flex h-8 w-full items-center gap-2 rounded px-2 text-left text-[13px] hover:bg-[var(--bg-hover)]";

export function GearDepartmentPicker({
  value,
  onValueChange,
  className,
  triggerClassName,
  portal = false,
  onOpenChange,
  ariaLabel,
}: GearDepartmentPickerProps) {
  const { departments, deptLabel, addDepartment, removeDepartment, isAdding } = useGearDepartments();
  const [open, setOpenState] = useState(false);
  const [query, setQuery] = useState("");
  const [creating, setCreating] = useState(false);
  const [newName, setNewName] = useState("");
  const triggerRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  const placement = useFloatingPlacement(triggerRef, open && portal);

  const setOpen = (next: boolean) => {
    setOpenState(next);
    onOpenChange?.(next);
    if (!next) {
      setQuery("");
      setCreating(false);
      setNewName("");
    }
  };
  const pick = (picked: string) => {
    onValueChange(picked);
    setOpen(false);
  };

  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      const target = event.target as Node;
      if (triggerRef.current?.contains(target) || popoverRef.current?.contains(target)) return;
      setOpenState(false);
      onOpenChange?.(false);
      setQuery("");
      setCreating(false);
    };
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [open, onOpenChange]);

  const shown = matchingDepartments(departments, query);
  const creatable = creatableValue(departments, query);

  const onSearchKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Escape") {
      event.preventDefault();
      setOpen(false);
    } else if (event.key === "Enter" && query.trim()) {
      event.preventDefault();
      // A typed label of a listed department picks that department, not its label as a new value.
      const choice = departmentPick(departments, query);
      pick("value" in choice ? choice.value : query.trim().toLowerCase());
    }
  };
  const onNewKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      setCreating(false);
      setNewName("");
    } else if (event.key === "Enter") {
      event.preventDefault();
      void addDepartment(newName).then(
        (department) => pick(department.value),
        () => undefined,
      );
    }
  };

  const panel = (
    <div
      ref={popoverRef}
      role="dialog"
      aria-label="Departments"
      className="z-50 rounded-md border border-[var(--border-sub)] bg-[var(--bg-elevated,var(--bg-pri))] p-1 shadow-lg"
      style={
        portal
          ? { position: "fixed", top: placement?.top, bottom: placement?.bottom, left: placement?.left, width: placement?.width }
          : { position: "absolute", top: "calc(100% + 4px)", left: 0, minWidth: 160, width: "100%" }
      }
    >
      <input
        autoFocus
        value={query}
        onChange={(event) => setQuery(event.target.value)}
        onKeyDown={onSearchKey}
        placeholder="Search or type custom…"
        className="mb-1 h-8 w-full rounded border border-[var(--border-sub)] bg-transparent px-2 text-[13px] outline-none"
      />
      <div className="max-h-[200px] overflow-y-auto" role="listbox">
        {shown.map((department) => (
          <div key={department.value} className="group flex items-center">
            <button
              type="button"
              role="option"
              aria-selected={department.value === value}
              className={ROW}
              onClick={() => pick(department.value)}
            >
              <span className="w-4">{department.value === value ? <Icon name="check" size="sm" /> : null}</span>
              <span className="truncate">{department.label}</span>
            </button>
            {department.isCustom && department.id ? (
              <button
                type="button"
                title="Remove department"
                aria-label={`Remove department ${department.label}`}
                className="rounded p-1 text-[var(--text-ter)] hover:text-[var(--danger)]"
                onClick={() => removeDepartment(department.id as string)}
              >
                <Icon name="x" size="sm" />
              </button>
            ) : null}
          </div>
        ))}
        {creatable ? (
          <button type="button" className={ROW} onClick={() => pick(creatable)}>
            <span className="w-4">
              <Icon name="plus" size="sm" />
            </span>
            <span className="truncate">Create &quot;{query.trim()}&quot;</span>
          </button>
        ) : null}
        {departments.length === 0 && !query.trim() ? (
          <p className="px-2 py-1.5 text-[12px] text-[var(--text-ter)]">No departments</p>
        ) : null}
      </div>
      <div className="mt-1 border-t border-[var(--border-sub)] pt-1">
        {creating ? (
          <input
            autoFocus
            value={newName}
            disabled={isAdding}
            onChange={(event) => setNewName(event.target.value)}
            onKeyDown={onNewKey}
            placeholder="New department name…"
            className="h-8 w-full rounded border border-[var(--border-sub)] bg-transparent px-2 text-[13px] outline-none"
          />
        ) : (
          <button type="button" className={ROW} onClick={() => setCreating(true)}>
            <Icon name="plus" size="sm" />
            Custom
          </button>
        )}
      </div>
    </div>
  );

  let floating: ReactNode = null;
  if (open) floating = portal ? createPortal(panel, document.body) : panel;

  return (
    <div className={cn("relative", className)}>
      <button
        ref={triggerRef}
        type="button"
        aria-label={ariaLabel}
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
        className={cn(
          "flex h-7 w-full items-center justify-between gap-1 rounded border border-[var(--border-sub)] px-2 text-left text-[13px]",
          triggerClassName,
        )}
      >
        <span className={cn("truncate", !value && "text-[var(--text-ter)]")}>{value ? deptLabel(value) : "Select…"}</span>
        <Icon name="chevron-down" size="sm" />
      </button>
      {floating}
    </div>
  );
}
