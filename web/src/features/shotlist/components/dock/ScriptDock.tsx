// The script panel beside the shot list: the screenplay read-only with its scene list, and the
// links of the selected shot, made by picking the first and the last element of a range. Links
// are shown where their text is now, so lines added above a link do not move it off its text.
import { forwardRef, useImperativeHandle, useMemo, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { useAllScriptLinks } from "@/features/script/data/useAllScriptLinks";
import { ScriptEditorCore, type ScriptEditorCoreHandle } from "@/features/script/components/ScriptEditorCore";
import { ScriptSceneNavigator } from "@/features/script/components/ScriptSceneNavigator";
import type { ParsedProjectScript } from "@/features/script/model/projectScript";
import { fountainToScreenplay } from "@/features/script/model/fountainReader";
import type { ScriptBlock } from "@/features/script/model/parseFountain";
import { documentElements } from "@/features/script/model/scriptElements";
import { cn } from "@/lib/util/cn";
import type { Shot } from "../../data/shotlistRows";
import { useShotDockLinks } from "../../data/useShotDockLinks";
import { headingAt, resolveLinkRange, type StoredLinkRange } from "../../model/scriptLinkRange";
import { ProjectLinksList, ShotLinksList, type LinkStep } from "./DockLinksList";

export interface ScriptDockHandle {
  /** Scrolls to where the link's text is now. */
  reveal: (link: StoredLinkRange) => void;
}

function SideList({
  open,
  label,
  title,
  onClose,
  children,
}: {
  open: boolean;
  label: string;
  title: string;
  onClose: () => void;
  children: React.ReactNode;
}) {
  return (
    <aside
      aria-label={label}
      aria-hidden={!open}
      // A closed list is out of sight: its controls leave the tab order too.
      inert={!open}
      className="shrink-0 overflow-hidden border-border transition-[width] duration-200"
      style={{ width: open ? 180 : 0 }}
    >
      <div className="flex w-[180px] items-center justify-between border-b border-border px-2 py-1 text-xs font-semibold">
        {title}
        <button type="button" aria-label={`Close ${title.toLowerCase()}`} onClick={onClose} className="rounded p-0.5 hover:bg-muted">
          <Icon name="x" size="sm" />
        </button>
      </div>
      <div className="h-full w-[180px] overflow-y-auto">{children}</div>
    </aside>
  );
}

function withResolved<T extends StoredLinkRange>(blocks: readonly ScriptBlock[], links: readonly T[]): T[] {
  return links.map((link) => {
    const range = resolveLinkRange(blocks, link);
    return range ? { ...link, start_char: range.start, end_char: range.end } : link;
  });
}

export const ScriptDock = forwardRef<
  ScriptDockHandle,
  { projectId: string; script: ParsedProjectScript | null; isLoading: boolean; currentShot: Shot | null }
>(function ScriptDock({ projectId, script, isLoading, currentShot }, ref) {
  const text = script?.raw_content ?? "";
  // Read as the script page reads it, so an element index means the same element on both.
  const screenplay = useMemo(() => fountainToScreenplay(text), [text]);
  const blocks = useMemo(() => documentElements(screenplay), [screenplay]);
  const editor = useRef<ScriptEditorCoreHandle>(null);
  const [scenesOpen, setScenesOpen] = useState(false);
  const [linksOpen, setLinksOpen] = useState(false);
  const [step, setStep] = useState<LinkStep>("idle");
  const [start, setStart] = useState<number | null>(null);
  const [hover, setHover] = useState<{ index: number; x: number; y: number } | null>(null);
  const allLinks = useAllScriptLinks(projectId);
  const shotLinks = useShotDockLinks(projectId, currentShot?.id ?? null);
  const projectLinks = useMemo(() => withResolved(blocks, allLinks.data ?? []), [blocks, allLinks.data]);
  const ownLinks = useMemo(() => withResolved(blocks, shotLinks.links), [blocks, shotLinks.links]);

  const jump = (index: number) => editor.current?.scrollToElementIndex(index);
  useImperativeHandle(ref, () => ({
    reveal: (link) => {
      const range = resolveLinkRange(blocks, link);
      if (range) editor.current?.scrollToElementIndex(range.start);
    },
  }));

  const covering = useMemo(() => {
    const byElement = new Map<number, Set<string>>();
    for (const link of projectLinks) {
      if (link.start_char === null || link.end_char === null) continue;
      for (let index = link.start_char; index <= link.end_char; index += 1) {
        const set = byElement.get(index) ?? new Set<string>();
        set.add(link.shot_number ?? "");
        byElement.set(index, set);
      }
    }
    return byElement;
  }, [projectLinks]);
  const linked = useMemo(() => new Set(covering.keys()), [covering]);

  const sceneOf = (index: number) => {
    const found = headingAt(blocks, index);
    if (!found || !script) return null;
    const heading = found.heading.toUpperCase();
    return script.scenes.find((scene) => scene.heading.trim().toUpperCase() === heading) ?? script.scenes[found.ordinal] ?? null;
  };

  const pick = (index: number) => {
    if (step === "picking-start") {
      setStart(index);
      setStep("picking-end");
      return;
    }
    if (step !== "picking-end" || start === null) return;
    const from = Math.min(start, index);
    const to = Math.max(start, index);
    setStart(null);
    setStep("idle");
    shotLinks.addLink.mutate({
      startElementIndex: from,
      endElementIndex: to,
      labelText: editor.current?.getElementText(from, to) ?? "",
      scriptId: script?.id ?? null,
      scriptSceneId: sceneOf(from)?.id ?? null,
    });
  };
  const cancel = () => {
    setStart(null);
    setStep("idle");
  };

  const hoverShots = hover ? [...(covering.get(hover.index) ?? [])] : [];
  const groups = new Map<string, string[]>();
  for (const number of hoverShots) {
    const scene = number.replace(/[A-Za-z]+$/, "");
    const name = scene ? `Scene ${scene.split(".")[0]}` : "Scene ?";
    groups.set(name, [...(groups.get(name) ?? []), number ? `Shot ${number}` : "Shot"]);
  }

  return (
    <div className="flex h-full min-h-0" data-testid="script-dock">
      <SideList open={scenesOpen} label="Scene list" title="Scenes" onClose={() => setScenesOpen(false)}>
        <ScriptSceneNavigator screenplay={screenplay} onJumpToLine={jump} />
      </SideList>
      <div className="flex min-w-0 flex-1 flex-col">
        <div className="flex h-8 items-center border-b border-border px-2 text-xs">
          {!scenesOpen ? (
            <button type="button" onClick={() => setScenesOpen(true)} className="rounded px-1 hover:bg-muted">
              Open scenes
            </button>
          ) : null}
          <span className="flex-1 text-center font-semibold">Script Reference</span>
          {!linksOpen ? (
            <button type="button" onClick={() => setLinksOpen(true)} className="rounded px-1 hover:bg-muted">
              Open links
            </button>
          ) : null}
        </div>
        <div className="min-h-0 flex-1 overflow-y-auto">
          {isLoading && !text ? (
            <Icon name="loader" size="md" className="m-4 animate-spin" />
          ) : (
            <ScriptEditorCore
              ref={editor}
              value={text}
              linkMode={step !== "idle"}
              linkModePrompt={
                step === "picking-start"
                  ? "Click the first block to link"
                  : step === "picking-end"
                    ? "Click the last block to link"
                    : undefined
              }
              linkHighlightRange={step === "picking-end" && start !== null ? { start, end: start } : null}
              onElementPick={pick}
              linkedElementIndices={linked}
              onElementHover={(index, rect) =>
                setHover(index !== null && rect && covering.has(index) ? { index, x: rect.left + rect.width / 2, y: rect.top } : null)
              }
            />
          )}
        </div>
      </div>
      <SideList open={linksOpen} label="Shot linking" title="Links" onClose={() => setLinksOpen(false)}>
        {currentShot ? (
          <ShotLinksList
            shotLabel={currentShot.shot_number ? `Shot ${currentShot.shot_number}` : "Shot"}
            shotDescription={currentShot.description}
            links={ownLinks}
            isLoading={shotLinks.isLoading}
            linkStep={step}
            saving={shotLinks.addLink.isPending}
            removing={shotLinks.removeLink.isPending}
            onStart={() => {
              setLinksOpen(true);
              setStart(null);
              setStep("picking-start");
            }}
            onCancel={cancel}
            onJump={jump}
            onRemove={(id) => shotLinks.removeLink.mutate(id)}
          />
        ) : (
          <ProjectLinksList links={projectLinks} isLoading={allLinks.isLoading} onJump={jump} />
        )}
      </SideList>
      {hover && groups.size > 0 ? (
        <div
          role="tooltip"
          className={cn(
            "pointer-events-none fixed z-50 max-w-[240px] -translate-x-1/2 -translate-y-full rounded-md border border-border bg-popover px-2 py-1 text-xs shadow",
          )}
          style={{ left: hover.x, top: hover.y - 8 }}
        >
          <p className="flex items-center gap-1 font-semibold">
            <Icon name="film" size="sm" /> Linked to
          </p>
          {[...groups].map(([scene, shots]) => (
            <p key={scene}>
              {scene}: {shots.join(", ")}
            </p>
          ))}
        </div>
      ) : null}
    </div>
  );
});
