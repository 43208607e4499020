// The choice between a link that lets guests edit and one that only lets them look.
import { SelectField } from "@/components/primitives/Input";
import { PERMISSION_LABELS, type SharePermission } from "../model/shareLink";

export interface PermissionSelectProps {
  label: string;
  /** The row shows its own label; the field then carries the name for assistive technology only. */
  hideLabel?: boolean;
  value: SharePermission;
  onChange: (permission: SharePermission) => void;
  disabled?: boolean;
  width?: number;
}

export function PermissionSelect({ label, hideLabel = false, value, onChange, disabled, width }: PermissionSelectProps) {
  return (
    <SelectField
      label={hideLabel ? undefined : label}
      aria-label={hideLabel ? label : undefined}
      value={value}
      disabled={disabled}
      containerStyle={width ? { width } : undefined}
      onChange={(event) => onChange(event.target.value as SharePermission)}
    >
      <option value="edit">{PERMISSION_LABELS.edit}</option>
      <option value="view">{PERMISSION_LABELS.view}</option>
    </SelectField>
  );
}
