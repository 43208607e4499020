// The searchable option select of a cell: the user's own values, the presets, and adding a new
// value typed into the search field.
import { Icon } from "@/components/icons/Icon";
import { useEffect, useRef, useState } from "react";

import { cn } from "@/lib/util/cn";
import { enterChoice, valueOptions } from "../../model/valueOptions";
import { FIELD_TRIGGER_CLASS, FIELD_VALUE_CLASS } from "../table/TableGrid";
import { OverflowTooltip } from "../table/OverflowTooltip";
import { CellPopover } from "./CellPopover";
import { OptionRow } from "./OptionRow";
import { SearchOrAddField } from "./SearchOrAddField";

const FOCUS_DELAY_MS = 30;

export interface ValueSelectProps {
  value: string;
  options: readonly string[];
  projectValues?: readonly string[];
  savedValues?: readonly string[];
  onSelect: (value: string) => void;
  onAddSaved?: (value: string) => void;
  onRemoveSaved?: (value: string) => void;
  onManageValues?: () => void;
  placeholder?: string;
  disabled?: boolean;
  label: string;
  allowCustom?: boolean;
  /** How an option is shown; the stored text itself when not given. */
  labelOf?: (value: string) => string;
}

export function ValueSelect({
  value,
  options,
  projectValues = [],
  savedValues = [],
  onSelect,
  onAddSaved,
  onRemoveSaved,
  onManageValues,
  placeholder = "Select",
  disabled,
  label,
  allowCustom = true,
  labelOf = (text) => text,
}: ValueSelectProps) {
  const [open, setOpen] = useState(false);
  const shownValue = value ? labelOf(value) : "";

  if (disabled)
    return (
      <OverflowTooltip text={shownValue}>
        <span className={cn(FIELD_VALUE_CLASS, "text-sm")}>{shownValue}</span>
      </OverflowTooltip>
    );

  const choose = (next: string) => {
    setOpen(false);
    onSelect(next);
  };

  return (
    <CellPopover
      open={open}
      onOpenChange={setOpen}
      trigger={(anchor) => (
        <button
          ref={anchor}
          type="button"
          aria-label={shownValue ? `${label}: ${shownValue}` : label}
          aria-haspopup="listbox"
          aria-expanded={open}
          onClick={() => setOpen(true)}
          className={FIELD_TRIGGER_CLASS}
        >
          <OverflowTooltip text={shownValue}>
            <span className={cn(FIELD_VALUE_CLASS, !shownValue && "text-muted-foreground/60")}>{shownValue || placeholder}</span>
          </OverflowTooltip>
          <Icon
            name="chevron-down"
            size="sm"
            className={cn("shrink-0 text-muted-foreground", open ? "opacity-100" : "opacity-0 group-hover/row:opacity-100")}
          />
        </button>
      )}
      align="start"
      sideOffset={2}
      style={{ width: 191, minWidth: 0, padding: 8 }}
      onOpenAutoFocus={(event) => event.preventDefault()}
    >
      <ValueOptionsList
        value={value}
        options={options}
        projectValues={projectValues}
        savedValues={savedValues}
        onChoose={choose}
        onAddSaved={onAddSaved}
        onRemoveSaved={onRemoveSaved}
        onManageValues={onManageValues && (() => (setOpen(false), onManageValues()))}
        label={label}
        allowCustom={allowCustom}
        labelOf={labelOf}
      />
    </CellPopover>
  );
}

// The popover's search field and lists, drawn only while it is open: a shot row holds several
// selects, and building every list for a closed one made each row's drawing cost grow with the
// project's values.
function ValueOptionsList({
  value,
  options,
  projectValues,
  savedValues,
  onChoose,
  onAddSaved,
  onRemoveSaved,
  onManageValues,
  label,
  allowCustom,
  labelOf,
}: {
  value: string;
  options: readonly string[];
  projectValues: readonly string[];
  savedValues: readonly string[];
  onChoose: (value: string) => void;
  onAddSaved?: (value: string) => void;
  onRemoveSaved?: (value: string) => void;
  onManageValues?: () => void;
  label: string;
  allowCustom: boolean;
  labelOf: (value: string) => string;
}) {
  const [search, setSearch] = useState("");
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const timer = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);
  const { own, presets, addable } = valueOptions(search, options, projectValues, savedValues, allowCustom);
  const choose = onChoose;
  const add = (text: string) => {
    onAddSaved?.(text);
    choose(text);
  };
  const savedSet = new Set(savedValues);
  return (
    <>
      <SearchOrAddField
        inputRef={field}
        search={search}
        label={`Search or add ${label.toLowerCase()}`}
        addable={addable}
        addLabel={`Add ${addable}`}
        addIcon="plus"
        onSearch={setSearch}
        onAdd={add}
        onEnterMatch={() => {
          const choice = enterChoice(search, [...own, ...presets]);
          if (choice !== null) choose(choice);
        }}
      />
      <div role="listbox" aria-label={label} className="mt-2 overflow-y-auto" style={{ maxHeight: "min(288px, 50vh)" }}>
        {addable ? (
          <>
            <OptionRow onClick={() => add(addable)} leading={<Icon name="plus" size="sm" />}>
              {addable}
            </OptionRow>
            <div role="separator" className="my-1 h-px bg-border" />
          </>
        ) : null}
        {own.map((entry) => (
          <OptionRow
            key={`own-${entry}`}
            selected={entry === value}
            onClick={() => choose(entry)}
            leading={entry === value ? <Icon name="check" size="sm" /> : null}
            trailing={
              <span className="hidden items-center gap-0.5 group-hover/option:flex">
                {onManageValues ? (
                  <button type="button" aria-label={`Rename ${entry}`} onClick={(event) => (event.stopPropagation(), onManageValues())}>
                    <Icon name="pencil" size="sm" />
                  </button>
                ) : null}
                {onRemoveSaved && savedSet.has(entry) ? (
                  <button
                    type="button"
                    aria-label={`Remove ${entry} from my list`}
                    onClick={(event) => (event.stopPropagation(), onRemoveSaved(entry))}
                  >
                    <Icon name="trash" size="sm" />
                  </button>
                ) : null}
              </span>
            }
          >
            {labelOf(entry)}
          </OptionRow>
        ))}
        {own.length > 0 && presets.length > 0 ? <div role="separator" className="my-1 h-px bg-border" /> : null}
        {presets.map((entry) => (
          <OptionRow
            key={`preset-${entry}`}
            selected={entry === value}
            onClick={() => choose(entry)}
            leading={entry === value ? <Icon name="check" size="sm" /> : null}
          >
            {labelOf(entry)}
          </OptionRow>
        ))}
        {own.length === 0 && presets.length === 0 && !addable ? (
          <p className="px-2 py-1.5 text-sm text-muted-foreground">No matches</p>
        ) : null}
      </div>
    </>
  );
}
