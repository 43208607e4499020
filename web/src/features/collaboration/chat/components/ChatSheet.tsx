// The phone's chat sheet: the project chat over the bottom of the screen, within the safe areas;
// the dimmed backdrop closes it.
import { Z_LAYERS } from "@/styles/zLayers";
import { ProjectChatPanel } from "./ProjectChatPanel";

export function ChatSheet({ projectId, onClose }: { projectId: string; onClose: () => void }) {
  return (
    <div className="fixed inset-0" style={{ zIndex: Z_LAYERS.chrome }}>
      <button
        type="button"
        aria-label="Close chat"
        onClick={onClose}
        className="absolute inset-0"
        style={{ background: "rgb(0 0 0 / 0.35)" }}
      />
      <div
        className="absolute overflow-hidden"
        style={{
          left: "calc(env(safe-area-inset-left) + 8px)",
          right: "calc(env(safe-area-inset-right) + 8px)",
          bottom: "calc(env(safe-area-inset-bottom) + 8px)",
          background: "var(--bg-elevated)",
          border: "1px solid var(--border-elevated)",
          borderRadius: "var(--radius-md)",
          boxShadow: "var(--shadow-elevated)",
        }}
      >
        <ProjectChatPanel projectId={projectId} onClose={onClose} />
      </div>
    </div>
  );
}
