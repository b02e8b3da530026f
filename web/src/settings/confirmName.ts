// Confirming a name an import did not keep: `add_screen_name` once for each site the name
// played on (once without a site when none is known), in turn; the last answer is the
// settings as saved.
export async function confirmImportedName(
  call: (command: string, args: Record<string, unknown>) => Promise<unknown>,
  name: string,
  sites: readonly string[] | undefined,
): Promise<unknown> {
  let settings: unknown = null;
  for (const site of sites && sites.length > 0 ? sites : [null]) settings = await call('add_screen_name', { name, ownAccount: true, site });
  return settings;
}
