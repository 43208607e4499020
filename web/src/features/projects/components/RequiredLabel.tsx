// A field label with the red asterisk of a required field.
export function RequiredLabel({ htmlFor, children }: { htmlFor: string; children: string }) {
  return (
    <label htmlFor={htmlFor} style={{ fontSize: 12, fontWeight: 500, color: "var(--text-sec)" }}>
      {children}
      <span aria-hidden style={{ color: "var(--danger)", marginLeft: 2 }}>
        *
      </span>
    </label>
  );
}
