// "Delete short link?": asked before a link is removed for good.
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { SHORT_LINK_HOST } from "@/lib/deployment/buildSettings";

export function DeleteShortLinkDialog({ slug, onCancel, onConfirm }: { slug: string | null; onCancel: () => void; onConfirm: () => void }) {
  return (
    <ConfirmDialog
      open={slug !== null}
      title="Delete short link?"
      description={
        <>
          This will permanently delete{" "}
          <span className="font-mono">
            {SHORT_LINK_HOST}/{slug}
          </span>
          . Anyone using this link will get a 404. This action cannot be undone.
        </>
      }
      confirmLabel="Delete"
      onConfirm={onConfirm}
      onClose={onCancel}
    />
  );
}
