// A select of the roles an admin can give in a workspace.
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { ASSIGNABLE_WORKSPACE_ROLES, workspaceRoleLabel } from "../model/rosterModel";

export function RoleSelect({
  value,
  onChange,
  label,
  width = 120,
}: {
  value: string;
  onChange: (role: string) => void;
  label: string;
  width?: number;
}) {
  return (
    <Select value={value} onValueChange={onChange}>
      <SelectTrigger aria-label={label} style={{ width }}>
        <SelectValue />
      </SelectTrigger>
      <SelectContent>
        {ASSIGNABLE_WORKSPACE_ROLES.map((role) => (
          <SelectItem key={role} value={role}>
            {workspaceRoleLabel(role)}
          </SelectItem>
        ))}
      </SelectContent>
    </Select>
  );
}
