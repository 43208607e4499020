// The static host's rule file for headers: transport security everywhere, the policy on every
// path, and revalidation of the shell page only (hashed files under /assets/ stay cacheable).
export function headersFile(policy: string): string {
  return [
    "/*",
    "  Strict-Transport-Security: max-age=31536000; includeSubDomains",
    `  Content-Security-Policy: ${policy}`,
    "",
    "/",
    "  Cache-Control: no-cache",
    "",
    "/index.html",
    "  Cache-Control: no-cache",
    "",
  ].join("\n");
}
