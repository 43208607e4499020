// What the markup editor says over its canvas: the notice that a canvas which should hold pages
// is empty here, and the extraction's progress.
import LoaderCircle from "lucide-react/icons/loader-circle";

import { Button } from "@/components/primitives/Button";
import { Modal } from "@/components/primitives/Modal";

import { EMPTY_CANVAS_TITLE, emptyCanvasText, type MarkupRasterize } from "../../model/markup/markupRasterize";

export function EmptyCanvasDialog({ record, origin, onClose }: { record: MarkupRasterize; origin: string; onClose: () => void }) {
  return (
    <Modal open onOpenChange={(open) => (open ? undefined : onClose())}>
      <Modal.Content
        size="sm"
        title={EMPTY_CANVAS_TITLE}
        description={emptyCanvasText(record, origin)}
        footer={<Button onClick={onClose}>Continue anyway</Button>}
      />
    </Modal>
  );
}

export function ExtractionProgressDialog({ line }: { line: string }) {
  return (
    <Modal open>
      <Modal.Content size="sm" hideCloseButton aria-describedby={undefined} onEscapeKeyDown={(event) => event.preventDefault()}>
        <Modal.Title className="sr-only">Generate shotlist progress</Modal.Title>
        <div className="flex items-center gap-3 p-6 text-sm">
          <LoaderCircle size={18} className="animate-spin" />
          <span>{line}</span>
        </div>
      </Modal.Content>
    </Modal>
  );
}
