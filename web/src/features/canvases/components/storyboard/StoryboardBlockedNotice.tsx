// Shown over the storyboard canvas when the shot's saved picture could not be opened: drawing and
// saving wait until the user closes or knowingly starts over.
import { Button } from "@/components/primitives/Button";

export function StoryboardBlockedNotice({ onClose, onStartOver }: { onClose: () => void; onStartOver: () => void }) {
  return (
    <div className="absolute inset-0 z-[400] flex items-center justify-center bg-black/60 p-6">
      <div role="alert" className="max-w-md rounded-xl border border-white/10 bg-neutral-900 p-5 text-sm text-neutral-200 shadow-xl">
        <p className="mb-2 text-base font-semibold text-white">Saved storyboard could not be loaded</p>
        <p className="mb-4 leading-relaxed">
          This shot has a storyboard, but it could not be opened for editing, so drawing and saving are blocked to keep the saved artwork
          intact. Close and try again, or check that you still have access to this project.
        </p>
        <div className="flex justify-end gap-2">
          <Button variant="secondary" size="sm" onClick={onClose}>
            Close
          </Button>
          <Button variant="destructive" size="sm" onClick={onStartOver}>
            Start a new drawing anyway
          </Button>
        </div>
      </div>
    </div>
  );
}
