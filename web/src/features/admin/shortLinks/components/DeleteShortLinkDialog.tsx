// "Delete short link?": asked before a link is removed for good.
import { AlertDialog } from "@/components/primitives/AlertDialog";
import { SHORT_LINK_HOST } from "@/lib/deployment/buildSettings";

export function DeleteShortLinkDialog({ slug, onCancel, onConfirm }: { slug: string | null; onCancel: () => void; onConfirm: () => void }) {
  return (
    <AlertDialog open={slug !== null} onOpenChange={(open) => !open && onCancel()}>
      <AlertDialog.Content>
        <AlertDialog.Header>
          <AlertDialog.Title>Delete short link?</AlertDialog.Title>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <AlertDialog.Description>
            This will permanently delete{" "}
            <span className="font-mono">
              {SHORT_LINK_HOST}/{slug}
            </span>
            . Anyone using this link will get a 404. This action cannot be undone.
          </AlertDialog.Description>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action onClick={onConfirm}>Delete</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
