// Whole layouts in customise mode: the built-in presets, the user's saved templates, saving the
// current overview as a template and choosing the default layout of the user's new projects.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { useDefaultOverviewLayout, useLayoutTemplates } from "../../data/layoutTemplates";
import type { LayoutBlock } from "../../model/layoutBlock";
import { BUILTIN_LAYOUT_PRESETS, blocksToApply, builtinPreset, visibleCount, type AppliedBlock } from "../../model/layoutPresets";

export interface LayoutPresetsPanelProps {
  onApplyPreset: (blocks: AppliedBlock[]) => void;
  onClose: () => void;
  currentBlocks: readonly LayoutBlock[];
  hiddenTypes: ReadonlySet<string>;
}

function LayoutRow({
  icon,
  name,
  count,
  isDefault,
  saving,
  onApply,
  onToggleDefault,
  extra,
}: {
  icon: string;
  name: string;
  count: number;
  isDefault: boolean;
  saving: boolean;
  onApply: () => void;
  onToggleDefault: () => void;
  extra?: ReactNode;
}) {
  return (
    <li className="group flex items-center gap-2 rounded-lg px-2 py-1.5 hover:bg-white/5">
      <button type="button" className="flex min-w-0 flex-1 items-center gap-2 text-left" onClick={onApply}>
        <Icon name={icon} size="sm" />
        <span className="min-w-0 flex-1">
          <span className="block truncate text-[13px] font-medium">{name}</span>
          <span className="block text-[11px] text-white/60">{`${count} widgets`}</span>
        </span>
      </button>
      {extra}
      <button
        type="button"
        disabled={saving}
        title={isDefault ? "Remove as default" : "Set as default for new projects you own"}
        aria-pressed={isDefault}
        className={cn("rounded p-1 text-white/60 hover:text-white disabled:opacity-40", isDefault && "text-amber-400 hover:text-amber-300")}
        onClick={(event) => {
          event.stopPropagation();
          onToggleDefault();
        }}
      >
        <Icon name="star" size="xs" className={isDefault ? "[&_svg]:fill-current" : undefined} />
      </button>
    </li>
  );
}

export function LayoutPresetsPanel({ onApplyPreset, onClose, currentBlocks, hiddenTypes }: LayoutPresetsPanelProps) {
  const { templates, saveTemplate, isSaving, deleteTemplate } = useLayoutTemplates();
  const { defaultPref, setDefaultBuiltin, setDefaultTemplate, clearDefault, isSaving: savingDefault } = useDefaultOverviewLayout();
  const [naming, setNaming] = useState(false);
  const [name, setName] = useState("");

  const apply = (blocks: Parameters<typeof blocksToApply>[0]) => {
    onApplyPreset(blocksToApply(blocks, hiddenTypes, Date.now()));
    onClose();
  };
  const defaultName =
    defaultPref?.kind === "builtin"
      ? (builtinPreset(defaultPref.builtinId)?.name ?? "Built-in preset")
      : defaultPref?.kind === "template"
        ? (templates.find((template) => template.id === defaultPref.templateId)?.name ?? "Your template")
        : null;
  const save = () => {
    const trimmed = name.trim();
    if (!trimmed || isSaving) return;
    saveTemplate(
      { name: trimmed, blocks: currentBlocks },
      {
        onSuccess: () => {
          setName("");
          setNaming(false);
        },
      },
    );
  };

  return (
    <div className="rounded-2xl bg-neutral-900/95 p-2 text-white shadow-2xl backdrop-blur" style={{ width: 288 }}>
      <div className="flex items-center px-1 pb-2">
        <span className="text-[13px] font-semibold">Presets</span>
        <button type="button" aria-label="Close presets" className="ml-auto" onClick={onClose}>
          <Icon name="x" size="sm" />
        </button>
      </div>
      {defaultName ? (
        <div className="mb-2 rounded-lg bg-white/5 p-2 text-[12px]">
          <div className="text-[10px] uppercase text-white/50">New projects (you own)</div>
          <div className="flex items-center gap-2">
            <span className="min-w-0 flex-1 truncate">{`Default: ${defaultName}`}</span>
            <button
              type="button"
              disabled={savingDefault}
              className="text-white/70 hover:text-white disabled:opacity-40"
              onClick={clearDefault}
            >
              Clear
            </button>
          </div>
          <p className="mt-1 text-[11px] text-white/50">
            Used once when the overview is still empty. Existing layouts are never overwritten.
          </p>
        </div>
      ) : null}
      <div className="max-h-80 overflow-y-auto">
        <div className="px-2 pb-1 text-[10px] uppercase text-white/50">Presets</div>
        <ul>
          {BUILTIN_LAYOUT_PRESETS.map((preset) => {
            const isDefault = defaultPref?.kind === "builtin" && defaultPref.builtinId === preset.id;
            return (
              <LayoutRow
                key={preset.id}
                icon="layout-grid"
                name={preset.name}
                count={visibleCount(preset.blocks, hiddenTypes)}
                isDefault={isDefault}
                saving={savingDefault}
                onApply={() => apply(preset.blocks)}
                onToggleDefault={() => (isDefault ? clearDefault() : setDefaultBuiltin(preset.id))}
              />
            );
          })}
        </ul>
        {templates.length > 0 ? (
          <>
            <div className="px-2 pb-1 pt-2 text-[10px] uppercase text-white/50">Your Templates</div>
            <ul>
              {templates.map((template) => {
                const isDefault = defaultPref?.kind === "template" && defaultPref.templateId === template.id;
                return (
                  <LayoutRow
                    key={template.id}
                    icon="bookmark"
                    name={template.name}
                    count={template.blocks.length}
                    isDefault={isDefault}
                    saving={savingDefault}
                    onApply={() => apply(template.blocks)}
                    onToggleDefault={() => (isDefault ? clearDefault() : setDefaultTemplate(template.id))}
                    extra={
                      <button
                        type="button"
                        title="Delete template"
                        aria-label="Delete template"
                        className="rounded p-1 text-white/60 opacity-0 hover:text-white focus:opacity-100 group-hover:opacity-100"
                        onClick={() => deleteTemplate(template.id)}
                      >
                        <Icon name="trash-2" size="xs" />
                      </button>
                    }
                  />
                );
              })}
            </ul>
          </>
        ) : null}
      </div>
      {naming ? (
        <div className="mt-2 flex items-center gap-1 px-1">
          <input
            autoFocus
            value={name}
            placeholder="Template name"
            aria-label="Template name"
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") save();
            }}
            className="min-w-0 flex-1 rounded bg-white/10 px-2 py-1 text-[12px] outline-none placeholder:text-white/40"
          />
          <button
            type="button"
            disabled={!name.trim() || isSaving}
            className="rounded bg-white px-2 py-1 text-[12px] text-neutral-900 disabled:opacity-40"
            onClick={save}
          >
            {isSaving ? "Saving..." : "Save"}
          </button>
          <button
            type="button"
            className="px-1 text-[12px] text-white/70"
            onClick={() => {
              setNaming(false);
              setName("");
            }}
          >
            Cancel
          </button>
        </div>
      ) : (
        <button
          type="button"
          className="mt-2 flex w-full items-center justify-center gap-1 rounded-lg border border-dashed border-white/25 py-1.5 text-[12px] text-white/80 hover:bg-white/5"
          onClick={() => setNaming(true)}
        >
          <span aria-hidden className="text-[15px] leading-none">
            +
          </span>
          Save layout as template
        </button>
      )}
    </div>
  );
}
