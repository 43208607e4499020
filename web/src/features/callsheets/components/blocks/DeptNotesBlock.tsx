// Notes per department, kept in the sheet's meta; departments are renamed, added and removed in
// place.
import { newDepartmentName, renameDepartment } from "../../model/blockRows";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { AddRowButton, RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";

export function DeptNotesBlock({ block, data, onConfigChange, onUpdateMeta }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onUpdateMeta;
  const notes = data.meta.deptNotes ?? {};
  const title = (typeof block.config.title === "string" ? block.config.title.trim() : "") || "Special Instructions";
  const write = (deptNotes: Record<string, string>) => onUpdateMeta?.({ deptNotes });
  const entries = Object.entries(notes).filter(([, text]) => editable || text.trim() !== "");
  const rename = onConfigChange ? (next: string) => onConfigChange(withConfigKey(block, "title", next)) : undefined;
  return (
    <BlockSection header={<SectionHeader icon="ClipboardList" title={title} onRename={rename} />}>
      {entries.length === 0 && !editable ? (
        <p className="cs-empty">No department notes added.</p>
      ) : (
        <table className="cs-table cs-notes-table">
          <thead>
            <tr>
              <th className="cs-col-department">Department</th>
              <th>Notes</th>
              {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
            </tr>
          </thead>
          <tbody>
            {entries.map(([department, text]) => (
              <tr key={department}>
                <td className="cs-col-department">
                  <InlineTextField
                    editable={editable}
                    value={department}
                    placeholder="Department"
                    onCommit={(name) => {
                      const renamed = renameDepartment(notes, department, name);
                      if (renamed) write(renamed);
                    }}
                  />
                </td>
                <td className="cs-notes-text">
                  <InlineTextField
                    editable={editable}
                    multiline
                    value={text}
                    placeholder="Notes for this department…"
                    onCommit={(next) => write({ ...notes, [department]: next })}
                  />
                </td>
                {editable ? (
                  <RowDeleteButton
                    label="Remove department"
                    onClick={() => write(Object.fromEntries(Object.entries(notes).filter(([key]) => key !== department)))}
                  />
                ) : null}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {editable ? <AddRowButton label="Add department" onClick={() => write({ ...notes, [newDepartmentName(notes)]: "" })} /> : null}
    </BlockSection>
  );
}
