// The "Choose a template" panel: the built-in starting layouts and the user's saved templates,
// inserted beside what is on the board, and saving the board (or the selection) as a template.
import Clapperboard from "lucide-react/icons/clapperboard";
import FileText from "lucide-react/icons/file-text";
import Images from "lucide-react/icons/images";
import KanbanSquare from "lucide-react/icons/square-kanban";
import Square from "lucide-react/icons/square";
import Trash2 from "lucide-react/icons/trash-2";
import X from "lucide-react/icons/x";
import { AnimatePresence, motion } from "motion/react";
import { useEffect, useState, type ReactNode } from "react";
import { toast } from "sonner";
import { useEditor, useValue } from "tldraw";

import { readKey, writeKey } from "@/lib/auth/authStorage";

import { BUILT_IN_TEMPLATES, type BuiltInTemplateId } from "../../model/builtInTemplates";
import {
  CUSTOM_TEMPLATES_KEY,
  parseCustomTemplates,
  templateDismissalKey,
  templateName,
  type CustomTemplate,
} from "../../model/customTemplates";
import { useCanvasContext } from "../CanvasContext";
import { stopCanvasEvents } from "../cardEvents";
import { templateChooserOpen } from "../shotCard/canvasAtoms";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { boardContent, insertTemplate } from "./insertTemplate";
import { useTemplatePrompt } from "./useTemplatePrompt";

const ICONS: Record<BuiltInTemplateId, ReactNode> = {
  empty: <Square size={16} />,
  "project-plan": <KanbanSquare size={16} />,
  moodboard: <Images size={16} />,
  "creative-brief": <FileText size={16} />,
  shotlist: <Clapperboard size={16} />,
};
const PANEL_SPRING = { type: "spring", stiffness: 520, damping: 38, mass: 0.7 } as const;
const STORAGE_FULL = "Could not save: this browser's template storage is full. Delete a template and try again.";

const readTemplates = () => parseCustomTemplates(readKey("local", CUSTOM_TEMPLATES_KEY));
const writeTemplates = (list: CustomTemplate[]) => writeKey("local", CUSTOM_TEMPLATES_KEY, JSON.stringify(list));

function Row({ selected, onSelect, icon, children }: { selected: boolean; onSelect: () => void; icon?: ReactNode; children: ReactNode }) {
  return (
    <div
      role="option"
      aria-selected={selected}
      tabIndex={0}
      onClick={onSelect}
      onKeyDown={(event) => {
        if (event.key === "Enter" || event.key === " ") onSelect();
      }}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 10,
        height: 46,
        padding: "0 12px",
        borderRadius: 12,
        cursor: "pointer",
        background: selected ? theme.optionActiveBg : "transparent",
      }}
    >
      {icon}
      {children}
    </div>
  );
}

export function TemplateChooser() {
  const editor = useEditor();
  const { documentId, projectId, mode } = useCanvasContext();
  const [prompted, closePrompt] = useTemplatePrompt(editor, documentId, mode);
  const asked = useValue("template chooser open", () => templateChooserOpen.get(), []);
  const open = prompted || asked;
  const [templates, setTemplates] = useState<CustomTemplate[]>([]);
  const [choice, setChoice] = useState("empty");
  const [naming, setNaming] = useState<string | null>(null);

  useEffect(() => {
    if (open) setTemplates(readTemplates());
  }, [open]);

  const dismiss = () => {
    if (documentId) writeKey("local", templateDismissalKey(documentId), "1");
    closePrompt();
    templateChooserOpen.set(false);
    setNaming(null);
  };
  const proceed = () => {
    if (insertTemplate(editor, choice, projectId, templates)) dismiss();
  };
  const save = () => {
    const content = (() => {
      try {
        return boardContent(editor);
      } catch {
        return undefined;
      }
    })();
    if (content === null) return void toast.info("Nothing on the canvas to save yet.");
    if (!content) return void toast.error("Could not read the canvas content.");
    const name = templateName(naming ?? "");
    const entry: CustomTemplate = { id: crypto.randomUUID(), name, savedAt: new Date().toISOString(), content: content as never };
    const list = [...readTemplates(), entry];
    if (!writeTemplates(list)) return void toast.error(STORAGE_FULL);
    setTemplates(list);
    setNaming(null);
    toast.success(`Saved "${name}" to your templates`);
  };
  const remove = (template: CustomTemplate) => {
    const list = templates.filter((entry) => entry.id !== template.id);
    if (!writeTemplates(list)) return;
    setTemplates(list);
    if (choice === `custom:${template.id}`) setChoice("empty");
  };

  return (
    <AnimatePresence>
      {open ? (
        <motion.div
          key="template-chooser"
          role="dialog"
          aria-label="Choose a template"
          initial={{ opacity: 0, x: 24 }}
          animate={{ opacity: 1, x: 0 }}
          exit={{ opacity: 0, x: 24 }}
          transition={PANEL_SPRING}
          {...stopCanvasEvents}
          style={{
            position: "absolute",
            right: 24,
            bottom: 90,
            width: 340,
            zIndex: 650,
            padding: 10,
            display: "flex",
            flexDirection: "column",
            gap: 2,
            background: theme.panelBg,
            border: theme.pillBorder,
            borderRadius: theme.panelRadius,
            boxShadow: theme.pillShadow,
            color: theme.text,
            fontFamily: theme.font,
            fontSize: 13,
            pointerEvents: "all",
          }}
        >
          <div style={{ display: "flex", alignItems: "center", padding: "4px 4px 8px 12px" }}>
            <strong style={{ flex: 1 }}>Choose a template</strong>
            <button
              type="button"
              aria-label="Dismiss templates"
              onClick={dismiss}
              style={{ background: "none", border: "none", color: theme.textDim, cursor: "pointer", display: "flex" }}
            >
              <X size={15} />
            </button>
          </div>
          <div role="listbox" aria-label="Templates" style={{ display: "flex", flexDirection: "column", gap: 2 }}>
            {BUILT_IN_TEMPLATES.map((template) => (
              <Row key={template.id} selected={choice === template.id} onSelect={() => setChoice(template.id)} icon={ICONS[template.id]}>
                {template.label}
              </Row>
            ))}
            {templates.length > 0 ? (
              <div style={{ padding: "8px 12px 2px", fontSize: 11, color: theme.textMute, textTransform: "uppercase" }}>Your templates</div>
            ) : null}
            {templates.map((template) => (
              <Row key={template.id} selected={choice === `custom:${template.id}`} onSelect={() => setChoice(`custom:${template.id}`)}>
                <span style={{ flex: 1, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{template.name}</span>
                <button
                  type="button"
                  aria-label={`Delete template ${template.name}`}
                  title="Delete template"
                  onClick={(event) => {
                    event.stopPropagation();
                    remove(template);
                  }}
                  style={{ background: "none", border: "none", color: theme.textMute, cursor: "pointer", display: "flex" }}
                >
                  <Trash2 size={14} />
                </button>
              </Row>
            ))}
          </div>
          {naming === null ? (
            <button
              type="button"
              title="Save the current board (or your selection) as a reusable template"
              onClick={() => setNaming("")}
              style={{
                marginTop: 6,
                padding: "8px 12px",
                textAlign: "left",
                background: "none",
                border: "none",
                color: theme.textDim,
                cursor: "pointer",
              }}
            >
              Save board as template
            </button>
          ) : (
            <div style={{ display: "flex", gap: 6, marginTop: 6 }}>
              <input
                autoFocus
                aria-label="Template name"
                placeholder="Template name"
                value={naming}
                onChange={(event) => setNaming(event.target.value)}
                onKeyDown={(event) => {
                  event.stopPropagation();
                  if (event.key === "Enter") save();
                  if (event.key === "Escape") setNaming(null);
                }}
                style={{ flex: 1, background: theme.controlBg, color: theme.text, border: "none", borderRadius: 8, padding: "8px 10px" }}
              />
              <button
                type="button"
                onClick={save}
                style={{
                  borderRadius: 10,
                  padding: "0 12px",
                  background: theme.chipBg,
                  color: theme.text,
                  border: "none",
                  cursor: "pointer",
                }}
              >
                Save
              </button>
            </div>
          )}
          <button
            type="button"
            onClick={proceed}
            style={{
              marginTop: 8,
              height: 40,
              borderRadius: 12,
              background: theme.cta,
              color: "#fff",
              border: "none",
              cursor: "pointer",
              fontWeight: 500,
            }}
          >
            Continue
          </button>
        </motion.div>
      ) : null}
    </AnimatePresence>
  );
}
