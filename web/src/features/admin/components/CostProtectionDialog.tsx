// Asks before cost protection changes what an account's product does.
import { AlertDialog } from "@/components/primitives/AlertDialog";

export function CostProtectionDialog({
  name,
  open,
  onOpenChange,
  onConfirm,
}: {
  name: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onConfirm: () => void;
}) {
  return (
    <AlertDialog open={open} onOpenChange={onOpenChange}>
      <AlertDialog.Content size="md">
        <AlertDialog.Header>
          <AlertDialog.Title>Turn on cost protection for {name}?</AlertDialog.Title>
          <AlertDialog.Description>This changes what the product does for this person. While it is on:</AlertDialog.Description>
        </AlertDialog.Header>
        <AlertDialog.Body>
          <ul className="list-disc pl-5 text-sm" style={{ color: "var(--text-sec)" }}>
            <li>Every AI feature returns a canned stub instead of a real answer, including the help assistant.</li>
            <li>PDF exports render in DocRaptor test mode, so they come out watermarked.</li>
            <li>Transactional email is mocked and never actually sent.</li>
          </ul>
          <p className="mt-3 text-sm" style={{ color: "var(--text-sec)" }}>
            If all you want is to keep this account out of the numbers, cancel and use Exclude from metrics instead. That leaves everything
            above working.
          </p>
        </AlertDialog.Body>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action onClick={onConfirm}>Turn on cost protection</AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
