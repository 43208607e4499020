// A custom field's cell in the classic table: a text area for text fields, a plain select for
// select fields and a coloured pill-shaped select for status fields; viewers see the text.
import type { Shot } from "../../data/shotlistRows";
import { fieldIdOfColumn } from "../../model/customFields";
import type { RowServices } from "../table/rowServices";
import { InlineTextArea } from "./InlineTextArea";
import { ReadOnlyValue } from "./ReadOnlyValue";

export function CustomFieldCell({ shot, columnKey, services }: { shot: Shot; columnKey: string; services: RowServices }) {
  const field = services.fields.find((entry) => entry.id === fieldIdOfColumn(columnKey));
  if (!field) return <ReadOnlyValue value={null} />;
  const value = services.valuesMap[shot.id]?.[field.id];
  const option = field.options.find((entry) => entry.key === value?.value_option);
  if (!services.canEdit) {
    return <ReadOnlyValue value={field.field_type === "text" ? value?.value_text : (option?.label ?? value?.value_option)} />;
  }
  if (field.field_type === "text") {
    return (
      <InlineTextArea
        value={value?.value_text ?? ""}
        label={field.label}
        placeholder={field.label}
        onSave={(text) => services.setCustomValue(shot.id, field.id, { value_text: text })}
      />
    );
  }
  const pill = field.field_type === "status" && option?.color ? { background: `${option.color}22`, color: option.color } : undefined;
  return (
    <select
      aria-label={field.label}
      value={value?.value_option ?? ""}
      onChange={(event) => services.setCustomValue(shot.id, field.id, { value_option: event.target.value || null })}
      className={
        field.field_type === "status"
          ? "h-7 w-full rounded-full border-0 bg-muted px-2 text-xs font-medium"
          : "h-7 w-full rounded-md border border-input bg-background px-1 text-sm"
      }
      style={pill}
    >
      <option value="">—</option>
      {field.options.map((entry) => (
        <option key={entry.key} value={entry.key}>
          {entry.label}
        </option>
      ))}
    </select>
  );
}
