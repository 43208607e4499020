// Custom shot fields: the project's fields with their types, archiving one, and a form for a new
// text, select or status field.
import { Icon } from "@/components/icons/Icon";
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";
import { optionKey, type CustomFieldOption, type CustomFieldType, type ShotCustomField } from "../../model/customFields";
import type { NewCustomField } from "../../data/useCustomFields";

export function ManageFieldsDialog({
  open,
  onOpenChange,
  fields,
  onAddField,
  onArchiveField,
  entityLabel = "shot",
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  fields: readonly ShotCustomField[];
  onAddField: (field: NewCustomField) => void;
  onArchiveField: (fieldId: string) => void;
  entityLabel?: string;
}) {
  const [creating, setCreating] = useState(false);
  const [name, setName] = useState("");
  const [type, setType] = useState<CustomFieldType>("text");
  const [options, setOptions] = useState<CustomFieldOption[]>([]);
  const [optionText, setOptionText] = useState("");
  const clear = () => {
    setCreating(false);
    setName("");
    setType("text");
    setOptions([]);
    setOptionText("");
  };
  const addOption = () => {
    const label = optionText.trim();
    if (label === "") return;
    const key = optionKey(label);
    if (!options.some((option) => option.key === key)) setOptions([...options, { key, label }]);
    setOptionText("");
  };
  const canCreate = name.trim() !== "" && (type === "text" || options.length > 0);

  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content size="sm" title="Manage Fields" description={`Create and manage custom ${entityLabel} properties`}>
        <ul className="flex flex-col gap-1">
          {fields.map((field) => (
            <li key={field.id} className="flex h-9 items-center gap-2 text-sm">
              <Icon name="grip-vertical" size="md" className="text-muted-foreground" />
              <span className="min-w-0 flex-1 truncate">{field.label}</span>
              <span className="rounded bg-muted px-1.5 text-xs">{field.field_type || "text"}</span>
              <button
                type="button"
                title="Archive field"
                aria-label={`Archive field ${field.label}`}
                onClick={() => onArchiveField(field.id)}
              >
                <Icon name="archive" size="md" />
              </button>
            </li>
          ))}
        </ul>
        {fields.length === 0 && !creating ? <p className="text-sm text-muted-foreground">No custom fields yet</p> : null}
        {creating ? (
          <div className="mt-3 flex flex-col gap-2">
            <label className="flex flex-col gap-1 text-sm">
              Field name
              <input
                autoFocus
                value={name}
                placeholder="e.g. Wardrobe Notes"
                onChange={(event) => setName(event.target.value)}
                className="h-8 rounded-md border border-input bg-background px-2"
              />
            </label>
            <label className="flex flex-col gap-1 text-sm">
              Type
              <select
                value={type}
                onChange={(event) => setType(event.target.value as CustomFieldType)}
                className="h-8 rounded-md border border-input bg-background px-2"
              >
                <option value="text">Text</option>
                <option value="select">Select</option>
                <option value="status">Status</option>
              </select>
            </label>
            {type !== "text" ? (
              <div className="flex flex-col gap-1 text-sm">
                Options
                {options.map((option) => (
                  <span key={option.key} className="flex items-center gap-2">
                    <span className="flex-1">{option.label}</span>
                    <button
                      type="button"
                      aria-label={`Remove ${option.label}`}
                      onClick={() => setOptions(options.filter((entry) => entry.key !== option.key))}
                    >
                      <Icon name="x" size="sm" />
                    </button>
                  </span>
                ))}
                <span className="flex gap-1">
                  <input
                    value={optionText}
                    placeholder="Add option..."
                    onChange={(event) => setOptionText(event.target.value)}
                    onKeyDown={(event) => {
                      if (event.key === "Enter") {
                        event.preventDefault();
                        addOption();
                      }
                    }}
                    className="h-8 flex-1 rounded-md border border-input bg-background px-2"
                  />
                  <Button variant="secondary" size="sm" onClick={addOption}>
                    Add
                  </Button>
                </span>
              </div>
            ) : null}
            <span className="flex justify-end gap-2">
              <Button variant="ghost" size="sm" onClick={clear}>
                Cancel
              </Button>
              <Button
                size="sm"
                disabled={!canCreate}
                onClick={() => {
                  onAddField({ label: name.trim(), field_type: type, ...(type === "text" ? {} : { options }) });
                  clear();
                }}
              >
                Create Field
              </Button>
            </span>
          </div>
        ) : (
          <button
            type="button"
            onClick={() => setCreating(true)}
            className="mt-3 h-9 w-full rounded-md border border-dashed border-border text-sm"
          >
            Add Field
          </button>
        )}
      </Modal.Content>
    </Modal>
  );
}
